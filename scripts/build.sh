#!/usr/bin/env bash
# Configures and builds Orvane into build/ (or the folder given as $1) with the given extra
# CMake arguments. Installs missing Debian packages first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
"$root/scripts/install-deps.sh" ${ORVANE_DEPS_FLAGS:-}
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build" -j2
