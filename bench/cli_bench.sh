#!/usr/bin/env bash
# Times whole runs of orvane-cli with the shipped table and prints figures; it never fails on
# a figure. Measures:
#   - 100,000 piped conversions of mixed pairs over ten categories, standard output to a file,
#     beside GNU units doing the same conversions where it is installed;
#   - one conversion per process, beside starting /bin/true (and GNU units);
#   - peak memory of 1,000,000 piped conversions, beside the bytes of the transcript it keeps.
# Times are medians of rounds that take turns between the programs compared. Wall time is what
# a user waits; processor time (user and system) is steadier on a busy machine.
# Usage: bench/cli_bench.sh [path/to/orvane-cli]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=$(realpath "${1:-"$root/build/cli/orvane-cli"}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$root/data/unit.dat" unit.dat

# One pair per category: Orvane's names, then GNU units' names for the same units.
pairs=(
  "km mi|km mi" "lb kg|lb kg" "h s|hr s" "ha ac|hectare acre" "L galUS|L usgallon"
  "bar psi|bar psi" "kWh MJ|kWh MJ" "km/h mph|km/hr mph" "hp kW|hp kW" "deg rad|deg rad"
)
# Writes COUNT conversion lines for orvane-cli to "lines.COUNT", and the same conversions for
# GNU units (value and unit, then the unit wanted) to "units.COUNT".
make_batch() {
  local count=$1
  awk -v n="$count" -v spec="$(printf '%s\n' "${pairs[@]}")" '
    BEGIN {
      k = split(spec, rows, "\n")
      for (i = 0; i < n; i++) {
        split(rows[i % k + 1], sides, "|"); split(sides[1], o, " "); split(sides[2], g, " ")
        value = sprintf("%d.%d", i % 1000, i % 7)
        printf "%s %s to %s\n", value, o[1], o[2] > "lines." n
        printf "%s %s\n%s\n", value, g[1], g[2] > "units." n
      }
    }'
}

# Processor time of the finished children of the shell that ran `times > FILE`, in seconds.
cpu_of() { awk 'END { t = 0; for (i = 1; i <= NF; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] } print t }' "$1"; }

# Runs COMMAND (one word list in a string) RUNS times with standard input from INPUT and
# standard output to a file; prints the wall and processor milliseconds of one run.
run_timed() {
  local runs=$1 input=$2 command=$3 wall0
  times > times.0
  wall0=$EPOCHREALTIME
  for ((i = 0; i < runs; i++)); do $command < "$input" > out; done
  local wall1=$EPOCHREALTIME
  times > times.1
  awk -v w0="$wall0" -v w1="$wall1" -v c0="$(cpu_of times.0)" -v c1="$(cpu_of times.1)" -v n="$runs" \
    'BEGIN { printf "%.4f %.4f\n", (w1 - w0) * 1000 / n, (c1 - c0) * 1000 / n }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# compare ROUNDS RUNS NAME INPUT COMMAND [NAME INPUT COMMAND ...]: rounds take turns between the
# commands; prints "NAME WALL CPU" with the median milliseconds of one run.
compare() {
  local rounds=$1 runs=$2; shift 2
  local -a spec=("$@")
  for ((r = 0; r < rounds; r++)); do
    for ((c = 0; c < ${#spec[@]}; c += 3)); do
      echo "${spec[c]} $(run_timed "$runs" "${spec[c + 1]}" "${spec[c + 2]}")"
    done
  done > rounds.out
  for ((c = 0; c < ${#spec[@]}; c += 3)); do
    echo "${spec[c]} $(awk -v n="${spec[c]}" '$1 == n { print $2 }' rounds.out | median)" \
      "$(awk -v n="${spec[c]}" '$1 == n { print $3 }' rounds.out | median)"
  done
}

# report UNIT FIGURES BASE_NAME: prints each figure, and its ratio to the one named BASE_NAME.
report() {
  local unit=$1 figures=$2 base=$3
  awk -v unit="$unit" -v base="$base" '
    { name[NR] = $1; wall[NR] = $2; cpu[NR] = $3; if ($1 == base) { bw = $2; bc = $3 } }
    END {
      scale = unit == "s" ? 1000 : 1
      for (i = 1; i <= NR; i++) {
        printf "  %-12s wall %9.3f %s   processor %9.3f %s", name[i], wall[i] / scale, unit, cpu[i] / scale, unit
        if (name[i] != base && bw > 0) printf "   (ratio to %s: wall %.2f, processor %.2f)", base, wall[i] / bw, cpu[i] / bc
        printf "\n"
      }
    }' <<< "$figures"
}

have_units=0
if command -v units > /dev/null; then have_units=1; fi

echo "== 100,000 piped conversions, ten categories, standard output to a file"
make_batch 100000
spec=(orvane-cli lines.100000 "$cli -q")
if ((have_units)); then spec+=(GNU-units units.100000 "units -t"); else echo "  (GNU units is not installed)"; fi
report s "$(compare 3 1 "${spec[@]}")" GNU-units

echo "== one conversion per process, shipped table"
echo '10 km to m' > one
printf '10 km\nm\n' > one.units
spec=(orvane-cli one "$cli -q" true one /bin/true)
if ((have_units)); then spec+=(GNU-units one.units "units -t"); fi
report ms "$(compare 9 100 "${spec[@]}")" true

echo "== 1,000,000 piped conversions: peak memory and the transcript kept for save"
make_batch 1000000
if [[ -x /usr/bin/time ]]; then
  peak_kb=$(/usr/bin/time -f %M $cli -q < lines.1000000 2>&1 > out | tail -1)
  bytes=$(stat -c %s out)
  printf '  peak memory  %8d kB\n' "$peak_kb"
  printf '  transcript   %8d kB   (peak / transcript: %s)\n' "$((bytes / 1024))" \
    "$(awk -v a="$peak_kb" -v b="$bytes" 'BEGIN { printf "%.2f", a * 1024 / b }')"
else
  echo "  /usr/bin/time is not installed"
fi
