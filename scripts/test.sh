#!/usr/bin/env bash
# Installs what is missing, builds Orvane and runs every test: the full build with warnings as
# errors, orvane-cli and the engine cross-built for Windows and tested under Wine, then the engine
# and terminal front-end again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export ORVANE_DEPS_FLAGS="--window-check --wine"

echo "== build and test" >&2
"$root/scripts/build.sh" "$root/build" -DORVANE_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j2

echo "== orvane-cli and the engine for Windows, under Wine" >&2
"$root/scripts/windows-test.sh" "$root/build-windows"

echo "== engine and terminal front-end under ASan and UBSan" >&2
"$root/scripts/build.sh" "$root/build-sanitize" -DORVANE_WERROR=ON -DORVANE_SANITIZE=ON \
  -DORVANE_BUILD_WINDOW=OFF -DORVANE_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
# The shipped table's per-unit checks read no memory the engine tests do not: they run once, above.
ctest --test-dir "$root/build-sanitize" --output-on-failure -j2 -LE 'window|data'
