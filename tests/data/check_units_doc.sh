#!/usr/bin/env bash
# Fails when docs/units.md is not what scripts/units-doc.sh makes of data/unit.dat.
# Usage: check_units_doc.sh PROJECT_ROOT
set -euo pipefail
root=$1
generated=$(mktemp)
trap 'rm -f "$generated"' EXIT
"$root/scripts/units-doc.sh" "$root/data/unit.dat" >"$generated"
if ! diff -u "$root/docs/units.md" "$generated"; then
    echo "docs/units.md is out of date: run scripts/units-doc.sh > docs/units.md" >&2
    exit 1
fi
