#!/usr/bin/env bash
# Fails, naming the places, when a C++ file of the project is not laid out as .clang-format says.
# Usage: scripts/check-format.sh   (clang-format -i FILE... lays a file out)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
