#!/usr/bin/env bash
# Renders the program icon packaging/icons/orvane.svg into the PNG sizes that are installed beside it
# in the hicolor theme. Run after changing the drawing; needs rsvg-convert (librsvg2-bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$root/packaging/icons/orvane.svg" -o "$root/packaging/icons/orvane-$size.png"
done
