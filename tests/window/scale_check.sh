#!/usr/bin/env bash
# The real Orvane window on a high-density screen, twice: scaled by QT_SCALE_FACTOR=2, and with
# a font setting of 192 dots per inch (Xft.dpi, as desktops set it). Each time the layout's edges
# are measured in a screenshot and compared with the designed sizes doubled: the client area, the
# command line's panel and its bevels, the transcript's panel, the status bar and the edges of
# its panels. The transcript's text must be drawn at the screen's resolution, not enlarged.
# Usage: scale_check.sh ORVANE UNIT_DAT [SCREENSHOT_PREFIX]
# Exit status 77 (skipped) when Xvfb, xdotool, ImageMagick or xrdb is missing.
set -euo pipefail

orvane=$(realpath "$1")
unit_dat=$(realpath "$2")
prefix=${3:-}
[[ -n "$prefix" ]] && prefix=$(realpath -m "$prefix")

for tool in convert compare xrdb; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh --window-check)"
    exit 77
  fi
done
export XVFB_SCREEN=1024x768x24
# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
cp "$unit_dat" "$work/run/unit.dat"
cd "$work/run"

# The designed sizes in pixels, at scale 1.
client_width=336 client_height=239
bevel=1 display_height=30 status_height=19
panel_edges=(2 42 62 102 112 336)  # left and right of status panels 1, 3 and 5
scale=2

# Of the runs along a line of pixels ("start length colour"), the length of the run that starts or
# ends at a place.
run_from() { awk -v at="$2" '$1 == at { print $2 }' <<<"$1"; }
run_to() { awk -v at="$2" '$1 + $2 == at { print $2 }' <<<"$1"; }

check_layout() {  # NAME: measures the window on screen and compares
  local name=$1 shot="$work/$1.png"
  timeout 10 import -window "$window" "$shot" || fail "$name: no screenshot"
  [[ -n "$prefix" ]] && cp "$shot" "$prefix-$name.png"

  local width height
  read -r width height < <(identify -format '%w %h\n' "$shot")
  [[ "$width $height" == "$((client_width * scale)) $((client_height * scale))" ]] ||
    fail "$name: the window is ${width}x$height, not $((client_width * scale))x$((client_height * scale))"

  # A column right of every line of text and left of the scroll bar: the command line (black),
  # the transcript (black), each inside its panel's bevels, then the status bar to the bottom.
  local runs label_top label_height text_top text_height
  runs=$(pixel_runs "$shot" "1x$height+$((width * 3 / 4))+0")
  read -r label_top label_height < <(awk '$3 == "#000000" && $2 >= 20 { print $1, $2 }' <<<"$runs" | sed -n 1p)
  read -r text_top text_height < <(awk '$3 == "#000000" && $2 >= 20 { print $1, $2 }' <<<"$runs" | sed -n 2p)
  [[ -n "$label_top" && -n "$text_top" ]] || fail "$name: no command line and transcript in [$runs]"
  local text_bottom_bevel status_top measured designed
  text_bottom_bevel=$(run_from "$runs" $((text_top + text_height)))
  status_top=$((text_top + text_height + text_bottom_bevel))
  measured="panel1 $(run_to "$runs" "$label_top")+$label_height+$(run_from "$runs" $((label_top + label_height)))"
  measured+=" gap $((text_top - label_top - label_height))"
  measured+=" panel2 top $(run_to "$runs" "$text_top") bottom $text_bottom_bevel"
  measured+=" status bar $((height - status_top))"
  designed="panel1 $((bevel * scale))+$((display_height * scale))+$((bevel * scale))"
  designed+=" gap $((2 * bevel * scale)) panel2 top $((bevel * scale)) bottom $((bevel * scale))"
  designed+=" status bar $((status_height * scale))"
  [[ "$measured" == "$designed" ]] || fail "$name: measured [$measured], designed [$designed]; column: $runs"

  # The status panels' edges, along the lowest row of the bar's top bevel: what is not the bar's
  # own colour belongs to a panel's bevel.
  local row_runs edges doubled=""
  row_runs=$(pixel_runs "$shot" "${width}x1+0+$((status_top + bevel * scale - 1))")
  edges=$(awk 'NR == 1 { bar = $3 }
    $3 != bar { if (start == "") start = $1; end = $1 + $2; next }
    start != "" { printf "%s%d-%d", sep, start, end; sep = " "; start = "" }
    END { if (start != "") printf "%s%d-%d", sep, start, end; print "" }' <<<"$row_runs")
  for ((i = 0; i < ${#panel_edges[@]}; i += 2)); do
    doubled+="${doubled:+ }$((panel_edges[i] * scale))-$((panel_edges[i + 1] * scale))"
  done
  [[ "$edges" == "$doubled" ]] || fail "$name: status panels at [$edges], designed [$doubled]"

  # Sharp text: the transcript's first lines differ from the same picture made of 2x2 blocks,
  # which is what text drawn at scale 1 and enlarged would look like.
  local differing
  convert "$shot" -crop "$((width / 2))x$((text_height / 2))+0+$((text_top - text_top % 2))" +repage "$work/text.png"
  convert "$work/text.png" -sample 50% -sample 200% "$work/blocks.png"
  differing=$(compare -metric AE "$work/text.png" "$work/blocks.png" null: 2>&1 || true)
  ((${differing%%.*} > 100)) || fail "$name: the text looks enlarged ($differing pixels differ from 2x2 blocks)"
  echo "$name: $measured, status panels $edges, $differing text pixels finer than 2x2"
}

QT_SCALE_FACTOR=$scale start_orvane
type_line "10 km to m"
check_layout scale-factor
exit_orvane

echo "Xft.dpi: $((96 * scale))" | xrdb -nocpp -merge
start_orvane
type_line "10 km to m"
check_layout font-dpi
exit_orvane
echo "scale check passed"
