#!/usr/bin/env bash
# How orvane-cli treats its streams: each answer reaches a program that drives it line by line
# at once, errors stand right after the answers before them when both streams are one, after
# "exit" the rest of a file on standard input is left for whoever reads it next, and a
# transcript that cannot be written makes the exit status 1.
set -euo pipefail
cli=$1 fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
failed=0

# Line by line over pipes: write a line, wait for its whole answer, only then write the next.
coproc CLI { "$cli" -q -u "$fixture" 2>&1; }
cli_pid=$CLI_PID
exchange() {
  local line=$1; shift
  printf '%s\n' "$line" >&"${CLI[1]}"
  for expected in "$@"; do
    local answer
    if ! IFS= read -r -t 5 -u "${CLI[0]}" answer; then
      echo "no answer to [$line] within 5 s (expected [$expected])"; failed=1; return
    fi
    if [[ "$answer" != "$expected" ]]; then echo "[$line] answered [$answer], expected [$expected]"; failed=1; fi
  done
}
exchange '1 ft in' '1.0000 ft = 12.0000 in' ''
exchange '$10' "Orvane: '\$10' は浮動小数点数ではありません."
exchange '10 km m' '10.0000 km = 10000.0000 m' ''
exec {CLI[1]}>&-
status=0
wait "$cli_pid" || status=$?
if [[ $status != 1 ]]; then echo "driven line by line, exit status $status, expected 1"; failed=1; fi

# A batch with both streams in one file; the help text stands as one block, shown as [help].
printf '1 ft in\nhelp\n$10\n10 km m\n' | "$cli" -q -u "$fixture" 2>&1 |
  sed '/^Orvane command language$/,/^  exit/c [help]' > "$work/both" || true
expected=$(printf '%s\n' '1.0000 ft = 12.0000 in' '' '[help]' '' "Orvane: '\$10' は浮動小数点数ではありません." \
  '10.0000 km = 10000.0000 m' '')
if [[ "$(cat "$work/both")" != "$expected" ]]; then
  echo "errors and help do not stand right after the answers before them:"; cat "$work/both"; failed=1
fi

printf '10 km m\nexit\nrest 1\nrest 2\n' > "$work/input"
rest=$( { "$cli" -q -u "$fixture" > /dev/null; cat; } < "$work/input")
if [[ "$rest" != $'rest 1\nrest 2' ]]; then
  echo "after exit, the rest of the input was not left: [$rest]"; failed=1
fi

if [[ -w /dev/full ]]; then
  status=0
  echo "10 km m" | "$cli" -q -u "$fixture" > /dev/full 2> "$work/err" || status=$?
  if [[ $status != 1 ]] || ! grep -q "could not be written" "$work/err"; then
    echo "a lost transcript gave status $status: $(cat "$work/err")"; failed=1
  fi
fi
exit $failed
