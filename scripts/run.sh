#!/usr/bin/env bash
# Installs what is missing, builds Orvane and starts it in run/ on the unit table there (a copy
# of the shipped one, made at the first start). The window
# needs a display; without one the terminal front-end starts instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build" >&2

# Orvane reads unit.dat from its working folder and saves transcripts there. The shipped table
# is copied there once: from then on run/unit.dat is the user's to extend, and a new start keeps
# it. Deleting it brings the shipped table back at the next start.
rundir="$root/run"
mkdir -p "$rundir"
[[ -e "$rundir/unit.dat" ]] || cp "$root/data/unit.dat" "$rundir/unit.dat"
cd "$rundir"
if [[ -x "$root/build/console/orvane" && ( -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ) ]]; then
  exec "$root/build/console/orvane"
fi
echo "No display found: starting the terminal front-end (type 'exit' to end)." >&2
exec "$root/build/cli/orvane-cli"
