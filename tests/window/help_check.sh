#!/usr/bin/env bash
# The help window on the real program, as a person uses it with the keys: "help" opens it,
# typing in the search field finds as it types, Enter and Shift+Enter go to the next and the
# previous match, an entry of the contents and Back (Alt+Left) go there and back, the link to
# the list of units opens units.md in the same window and Back returns, Escape closes the
# window, and "help" again opens it at the top. What the window shows is compared in
# screenshots of the text beside the contents; the last one is left in the build folder.
# Usage: help_check.sh ORVANE UNIT_DAT HELP_FILE UNITS_MD SCREENSHOT_FOLDER
# Exit status 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail

orvane=$(realpath "$1")
unit_dat=$(realpath "$2")
help_file=$(realpath "$3")
units_md=$(realpath "$4")
shots=$(realpath "$5")

if ! command -v convert >/dev/null; then
  echo "skipped: convert is not installed (scripts/install-deps.sh --window-check)"
  exit 77
fi
export XVFB_SCREEN=1024x768x24
# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
cp "$unit_dat" "$work/run/unit.dat"
cp "$help_file" "$work/run/Orvane.hlp"
cp "$units_md" "$work/run/units.md"
cd "$work/run"

help_window=""
open_help() {
  focus_window
  type_line "help"
  wait_shown "^Orvane Help$"
  help_window=$(xdotool search --onlyvisible --name "^Orvane Help$" | head -n1)
  timeout 5 xdotool windowmove --sync "$help_window" 0 0 || true
  timeout 5 xdotool windowfocus --sync "$help_window" || fail "the help did not take the focus"
  wait_focused "^Orvane Help$"
}
# The window below its search row, in two parts: the contents on the left ("NAME-contents")
# and the text beside them ("NAME").
shot() {  # NAME
  timeout 10 import -window "$help_window" "$work/$1-full.png" || fail "no screenshot"
  convert "$work/$1-full.png" -crop +240+45 +repage "$work/$1.png"
  convert "$work/$1-full.png" -crop 235x10000+0+45 +repage "$work/$1-contents.png"
}
same() { [[ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" == 0 ]]; }
# Waits until the part shows what it showed in the screenshot EXPECTED (or, with "not",
# something else), leaving the screenshot in NAME.
wait_shown_as() {  # PART NAME [not] EXPECTED, PART "" for the text or "-contents"
  local part=$1 name=$2 negate="" expected=$3
  if [[ $3 == not ]]; then negate=1 expected=$4; fi
  for _ in $(seq 50); do
    shot "$name"
    if [[ -n $negate ]]; then
      same "$name$part" "$expected$part" || return 0
    else
      same "$name$part" "$expected$part" && return 0
    fi
    sleep 0.1
  done
  fail "the help shows [$name$part] $([[ -n $negate ]] && echo "as" || echo "not as") it showed [$expected$part]"
}
wait_pane() { wait_shown_as "" "$@"; }
wait_contents() { wait_shown_as -contents "$@"; }
title_is() { [[ "$(xdotool getwindowname "$help_window" 2>/dev/null)" == "$1" ]]; }

start_orvane
open_help
sleep 0.5
shot top

# Search as you type: the first match of the word so far, in "Converting"; Enter twice the
# third match, in "Hold mode"; Shift+Enter the second, in "Converting" again, as the
# contents show.
timeout 10 xdotool type --delay 30 "converts"
wait_pane found not top
timeout 5 xdotool key Return
wait_pane second not found
timeout 5 xdotool key Return
wait_contents third not found
timeout 5 xdotool key shift+Return
wait_contents back-to-second found
wait_pane back-to-second not third

# An entry of the contents and back: the contents follow the search field in the keys' order.
timeout 5 xdotool key ctrl+a BackSpace Tab Home
sleep 0.3
shot before-entry
timeout 5 xdotool key End Return
wait_pane entry not before-entry
timeout 5 xdotool key alt+Left
wait_pane back before-entry

# The list of units: found by the search, its link followed with the mouse where the search
# selected it, and back again.
timeout 5 xdotool key shift+Tab ctrl+a
timeout 10 xdotool type --delay 30 "the list of units"
sleep 0.5
shot link-found
cp "$work/link-found-full.png" "$shots/help-search.png"
# The selection is the pane's only run of the highlight colour: its first pixel, top left, is
# on the link.
read -r link_x link_y < <(convert "$work/link-found.png" -depth 8 txt:- |
  awk -F'[,: ]+' 'tolower($0) ~ /#308cc6/ { print $1 + 4, $2 + 6; exit }') || true
[[ -n "${link_y:-}" ]] || fail "the search selected no text"
timeout 5 xdotool mousemove --window "$help_window" $((link_x + 240)) $((link_y + 45)) click 1
wait_for 5 "the link did not open units.md" title_is "Orvane Help: units.md"
sleep 0.5
shot units
cp "$work/units-full.png" "$shots/help-units.png"
timeout 5 xdotool key alt+Left
wait_for 5 "Back did not return to the help" title_is "Orvane Help"

# Escape closes the window; "help" opens it again at the top, as at first.
timeout 5 xdotool key Escape
wait_gone "^Orvane Help$"
open_help
wait_pane reopened top
cp "$work/reopened-full.png" "$shots/help.png"
timeout 5 xdotool key Escape
wait_gone "^Orvane Help$"
focus_window
exit_orvane
echo "help check passed"
