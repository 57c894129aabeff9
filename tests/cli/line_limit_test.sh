#!/usr/bin/env bash
# orvane-cli refuses a command line longer than 1 MiB, drops the rest of it and goes on with
# the next line; input without any line feed ends the run with the error, in little memory.
set -euo pipefail
cli=$1 fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
failed=0
limit=$((1 << 20))

# A command padded with spaces to LENGTH bytes, without its line end.
padded() { printf '%s' "$1"; head -c $(($2 - ${#1})) /dev/zero | tr '\0' ' '; }
{
  padded '1 ft in' "$limit"; printf '\n'              # at the limit: runs
  padded '2 ft in' $((limit + 1)); printf '\n'        # one byte over: refused
  padded '3 ft in' "$limit"; printf '\r\n'            # at the limit, its carriage return dropped
  padded '4 ft in' $((8 * limit)); printf '\n'        # far over, in many reads: refused
  printf '10 km m\n'
} > "$work/input"
status=0
"$cli" -q -u "$fixture" < "$work/input" > "$work/out" 2> "$work/err" || status=$?
expected_out=$(printf '%s\n' '1.0000 ft = 12.0000 in' '' '3.0000 ft = 36.0000 in' '' '10.0000 km = 10000.0000 m' '')
expected_err=$(printf '%s\n' 'Orvane: the command line is too long.' 'Orvane: the command line is too long.')
if [[ "$(cat "$work/out")" != "$expected_out" ]]; then echo "long lines, standard output:"; cat "$work/out"; failed=1; fi
if [[ "$(cat "$work/err")" != "$expected_err" ]]; then echo "long lines, standard error:"; cat "$work/err"; failed=1; fi
if [[ $status != 1 ]]; then echo "long lines, exit status $status, expected 1"; failed=1; fi

# No line feed ever. Outside the sanitizer build the address space is limited too, so that a
# reader that keeps the line fails at once instead of taking the machine's memory.
status=0
(
  [[ -z "${ORVANE_SANITIZED:-}" ]] && ulimit -v $((1 << 20))
  exec timeout 120 "$cli" -q -u "$fixture" < /dev/zero > "$work/out" 2> "$work/err"
) || status=$?
expected_err=$(printf '%s\n' 'Orvane: the command line is too long.' \
  'Orvane: no line feed in 1 GiB of input, the rest is not read.')
if [[ $status != 1 || "$(cat "$work/err")" != "$expected_err" || -s "$work/out" ]]; then
  echo "standard input without line feeds: exit status $status, standard error:"; cat "$work/err"; failed=1
fi
exit $failed
