#!/usr/bin/env bash
# How orvane-cli treats its streams: after "exit" the rest of a file on standard input is left
# for whoever reads it next, and a transcript that cannot be written makes the exit status 1.
set -euo pipefail
cli=$1 fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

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
