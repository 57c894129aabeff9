#!/usr/bin/env bash
# Installs what is missing, builds Orvane and starts it on the shipped unit table. The window
# needs a display; without one the terminal front-end starts instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build" >&2

# Orvane reads unit.dat from its working folder and saves transcripts there.
rundir="$root/run"
mkdir -p "$rundir"
cp "$root/data/unit.dat" "$rundir/unit.dat"
cd "$rundir"
if [[ -x "$root/build/console/orvane" && ( -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ) ]]; then
  exec "$root/build/console/orvane"
fi
echo "No display found: starting the terminal front-end (type 'exit' to end)." >&2
exec "$root/build/cli/orvane-cli"
