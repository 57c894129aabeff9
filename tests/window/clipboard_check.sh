#!/usr/bin/env bash
# The transcript's context menu on the real window: opened with the right mouse button, its items
# chosen by their access keys and with the mouse, and the clipboard read back with xclip. After
# the menu, chosen from or closed with Escape, typing still reaches the command line. Then the
# other way: a clipboard set with xclip pasted into the command line with Ctrl+V, Shift+Insert
# and the command display's own menu, its first line only and without the characters no key
# types; each pasted line runs and its result is read back through the transcript's menu.
# Usage: clipboard_check.sh ORVANE UNIT_DAT
# Exit status 77 (skipped) when Xvfb, xdotool, ImageMagick or xclip is missing.
set -euo pipefail

orvane=$(realpath "$1")
unit_dat=$(realpath "$2")

for tool in xclip convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh --window-check)"
    exit 77
  fi
done
# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
cp "$unit_dat" "$work/run/unit.dat"
cd "$work/run"

# The menu is a window of the program's own beside the main window.
program_windows() { xdotool search --onlyvisible --classname orvane 2>/dev/null | wc -l; }
menu="" row_y="" click_x=40
open_menu() {  # right click into the transcript's first row; waits for the menu
  # Every other time further right: two right clicks at one place in quick succession would
  # make a double click, which opens no menu.
  click_x=$((160 - click_x))
  timeout 5 xdotool mousemove --window "$window" "$click_x" "$row_y" click 3
  wait_for 5 "no menu appeared" menu_shown
}
menu_shown() {  # the menu's window, in $menu
  menu=$(xdotool search --onlyvisible --classname orvane 2>/dev/null | grep -vx "$window" | head -n1) || true
  [[ -n "$menu" ]]
}
menu_closed() { (($(program_windows) == 1)); }
wait_menu_gone() { wait_for 5 "the menu did not close" menu_closed; }
choose() {  # an item by its access key
  timeout 5 xdotool key "$1"
  wait_menu_gone
}
click_item() {  # an item with the mouse: INDEX of COUNT items, which share the menu's height
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$menu")"
  timeout 5 xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * (2 * $1 + 1) / (2 * $2))) click 1
  wait_menu_gone
}
expect_clipboard() {  # the exact text, trailing line ends included
  printf '%s' "$1" >"$work/expected"
  for _ in $(seq 50); do
    timeout 5 xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null || true
    cmp -s "$work/clipboard" "$work/expected" && return 0
    sleep 0.1
  done
  fail "the clipboard holds [$(cat "$work/clipboard")], not [$1]"
}

start_orvane
type_line "10 km to m"
type_line "zz"

# The transcript's first row, found in a screenshot: the second black area down the window.
timeout 10 import -window "$window" "$work/window.png" || fail "no screenshot"
# The command display is the first black area, its line in the middle.
black_areas=$(pixel_runs "$work/window.png" "1x1000+250+0" | awk '$3 == "#000000" && $2 >= 20')
text_top=$(awk 'NR == 2 { print $1 }' <<<"$black_areas")
[[ -n "$text_top" ]] || fail "no transcript in the screenshot"
row_y=$((text_top + 8))
line_y=$(awk 'NR == 1 { print $1 + int($2 / 2) }' <<<"$black_areas")

open_menu
choose c
expect_clipboard "Orvane ver 1.7a"

# The conversion, not the error line printed after it.
open_menu
choose l
expect_clipboard "10.0000 km = 10000.0000 m"

open_menu
click_item 2 3
expect_clipboard "$(printf '%s\n' "Orvane ver 1.7a" " " "## command format ##" "[value]_[unit1]_(to_)[unit2]" \
  "[command](_option)" "-----------------------------" " " "10.0000 km = 10000.0000 m" "" \
  "Command [zz] is not defined.")
"

open_menu
timeout 5 xdotool key Escape
wait_menu_gone

# The keys reach the command line again: the line typed now runs and is the new last result.
type_line "5 g kg"
open_menu
choose l
expect_clipboard "5.0000 g = 0.0050 kg"

set_clipboard() {  # TEXT, exactly
  printf '%s' "$1" | timeout 5 xclip -i -selection clipboard
  expect_clipboard "$1"
}
run_pasted() {  # runs the pasted line with Enter and expects RESULT as the last result
  timeout 5 xdotool key Return
  sleep 0.2
  open_menu
  choose l
  expect_clipboard "$1"
}
set_clipboard "$(printf '2 ft to in\n10 km m')"
timeout 5 xdotool key ctrl+v
run_pasted "2.0000 ft = 24.0000 in"

set_clipboard "$(printf '\t1 kg lb:')"
timeout 5 xdotool key shift+Insert
run_pasted "1.0000 kg = 2.2046 lb"

# The command display's menu: a right click on the line, then Paste by its access key.
set_clipboard "3 ft in"
timeout 5 xdotool mousemove --window "$window" 100 "$line_y" click 3
wait_for 5 "no menu appeared on the command line" menu_shown
choose p
run_pasted "3.0000 ft = 36.0000 in"

# V without Ctrl still types, and the keys reach the command line after the menu.
type_line "1 v"
open_menu
choose a
clipboard_has_line() { timeout 5 xclip -o -selection clipboard 2>/dev/null | grep -qxF -- "$1"; }
wait_for 5 "V typed no v: $(xclip -o -selection clipboard 2>&1 | tail -n 3)" clipboard_has_line "unit1 [v] is unknown."
exit_orvane
echo "clipboard check passed"
