#!/usr/bin/env bash
# Cross-builds orvane-cli, Orvane.exe and their tests for 64-bit Windows with MinGW-w64, makes the
# ZIP and the installer for Windows users, and runs the tests under Wine: the engine's and the
# window's, the golden transcripts, Orvane.exe's stories and the installer's check.
# Usage: scripts/windows-test.sh [BUILD_FOLDER]   (default: build-windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-windows}")

"$root/scripts/install-deps.sh" --wine
cmake -S "$root" --preset windows -B "$build" >/dev/null
cmake --build "$build" -j2
cmake --build "$build" --target package >/dev/null

# The same prefix and settings as the tests' launcher (cmake/Wine.cmake). Mono and Gecko are not
# wanted: without them the prefix is made in seconds and asks nothing.
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver=/usr/lib/wine/wineserver
mkdir -p "$WINEPREFIX"
stop_wine() { "$wineserver" -k 2>/dev/null || true; }
stop_wine  # one left from an interrupted run
trap stop_wine EXIT
# Start the server and Wine's background services before the tests, away from their pipes:
# a service started by a test keeps that test's output open, and CTest waits for it.
"$wineserver" -p
/usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure -j2 -L wine
