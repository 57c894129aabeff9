#!/usr/bin/env bash
# Under a locale whose decimal separator is the comma, values are still typed with a full stop
# and conversion lines print with the comma. Skips (77) when no such locale can be built here.
set -euo pipefail
cli=$1 fixture=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! localedef -i de_DE -f UTF-8 "$work/de_DE.UTF-8" >/dev/null 2>&1; then
  echo "no de_DE locale source to build from: skipped"; exit 77
fi
out=$(printf '2.5 ft in\n1 lb g\n' | LOCPATH=$work LC_ALL=de_DE.UTF-8 "$cli" -q -u "$fixture")
expected=$'2,5000 ft = 30,0000 in\n\n1,0000 lb = 453,5924 g\n'
if [[ "$out"$'\n' != "$expected" ]]; then
  echo "got:"; printf '%s\n' "$out"; echo "expected:"; printf '%s' "$expected"; exit 1
fi
