#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is laid out as .clang-format says, builds
# Orvane and runs every test: the full build with warnings as errors, orvane-cli, Orvane.exe and
# their tests cross-built for Windows and run under Wine, then
# everything again, the window included, built by clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, where the fuzz targets also run for ORVANE_FUZZ_SECONDS each.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export ORVANE_DEPS_FLAGS="--window-check --wine"

echo "== layout of the C++ files" >&2
"$root/scripts/install-deps.sh" $ORVANE_DEPS_FLAGS
"$root/scripts/check-format.sh"

cd "$root"
echo "== build and test" >&2
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default

echo "== orvane-cli and Orvane.exe for Windows, under Wine" >&2
"$root/scripts/windows-test.sh" "$root/build-windows"

echo "== everything under ASan and UBSan, and the fuzz targets" >&2
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
