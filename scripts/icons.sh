#!/usr/bin/env bash
# Renders the program icon packaging/icons/orvane.svg into the PNG sizes that are installed beside it
# in the hicolor theme. Run after changing the drawing; needs rsvg-convert (librsvg2-bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$root/packaging/icons/orvane.svg" -o "$root/packaging/icons/orvane-$size.png"
done
# The Windows program's icon resource: the same drawing at the sizes Windows asks for, from
# small icons at 96 dots per inch to large ones on dense screens.
icons=$root/packaging/icons
convert "$icons/orvane-16.png" "$icons/orvane-24.png" "$icons/orvane-32.png" "$icons/orvane-48.png" \
  "$icons/orvane-64.png" "$icons/orvane-256.png" "$root/win32/orvane.ico"
