#!/usr/bin/env bash
# Times whole runs of orvane-cli: 100,000 piped conversion lines in one process, and one
# conversion per process (start, load a small table, convert, exit). Prints figures.
# Usage: bench/cli_bench.sh [path/to/orvane-cli]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-"$root/build/cli/orvane-cli"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$root/data/unit.dat" "$work/unit.dat"
awk 'BEGIN { for (i = 0; i < 100000; i++) printf "%d.%d km to m\n", i % 1000, i % 7 }' > "$work/lines"

# Best wall time in seconds of N runs of a command reading the file INPUT.
best() {
  local n=$1 input=$2; shift 2
  local best=999 start end
  for ((r = 0; r < n; r++)); do
    start=$EPOCHREALTIME
    "$@" < "$input" > /dev/null
    end=$EPOCHREALTIME
    best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; print (t < b ? t : b) }')
  done
  echo "$best"
}

cd "$work"
echo '10 km to m' > one
piped=$(best 5 lines "$cli" -q)
single=$(best 50 one "$cli" -q)
baseline=$(best 50 one /bin/true)
printf '100,000 piped lines:              %.3f s\n' "$piped"
printf 'one conversion per process:       %.2f ms (starting /bin/true: %.2f ms)\n' \
  "$(awk -v t="$single" 'BEGIN { print t * 1000 }')" "$(awk -v t="$baseline" 'BEGIN { print t * 1000 }')"
printf 'peak memory of the piped run:     %s kB\n' \
  "$(/usr/bin/time -f %M "$cli" -q < lines 2>&1 >/dev/null | tail -1)"
