#!/usr/bin/env bash
# Installs what is missing, builds the two programs (the window and orvane-cli; none of the
# tests, fuzzers and benchmarks) and starts Orvane in run/ on the unit table there (a copy of the
# shipped one, made at the first start). The window needs a display; without one the terminal
# front-end starts instead, and only it is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
"$root/scripts/install-deps.sh" --run

display=""
[[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]] && display=yes
if [[ ! -f "$build/build.ninja" ]]; then
  echo "Configuring the build in $build ..." >&2
  cmake -S "$root" -B "$build" -G Ninja >/dev/null
fi
targets=(orvane-cli) what="orvane-cli"
if [[ -n "$display" ]] && ninja -C "$build" -t query orvane >/dev/null 2>&1; then
  targets+=(orvane) what="the window and orvane-cli"
fi
# Ninja shows how far it is: "[done/all]", on one line on a terminal. The first build takes a
# few minutes on two cores (README.md says how long it was measured to take); later starts build
# what changed only.
echo "Building $what in $build ..." >&2
NINJA_STATUS="[%f/%t, %p] " cmake --build "$build" -j2 --target "${targets[@]}" >&2

# Orvane reads unit.dat from its working folder and saves transcripts there. The shipped table
# is copied there once: from then on run/unit.dat is the user's to extend, and a new start keeps
# it. Deleting it brings the shipped table back at the next start.
rundir="$root/run"
mkdir -p "$rundir"
[[ -e "$rundir/unit.dat" ]] || cp "$root/data/unit.dat" "$rundir/unit.dat"
cd "$rundir"
if [[ -n "$display" && -x "$build/console/orvane" ]]; then
  exec "$build/console/orvane"
fi
echo "No display found: starting the terminal front-end (type 'exit' to end)." >&2
exec "$build/cli/orvane-cli"
