#!/usr/bin/env bash
# The version dialog under a real window manager (openbox): the manager offers it only to be
# moved and closed, never minimised, maximised or resized, as the hints the program gives ask;
# it goes with the main window when that is minimised and comes back with it; its close button
# hides it, and shown again it takes the keys. The main window keeps all its buttons. The
# screenshot of the dialog in openbox's frame beside the window is left in the build folder.
# Usage: window_manager_check.sh ORVANE UNIT_DAT SCREENSHOT
# Exit status 77 (skipped) when Xvfb, xdotool, ImageMagick, openbox or xprop is missing.
set -euo pipefail

orvane=$(realpath "$1")
unit_dat=$(realpath "$2")
screenshot=$3

export XVFB_SCREEN=800x600x24 X_SESSION_TOOLS="openbox xprop xwininfo"
# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
cp "$unit_dat" "$work/run/unit.dat"
cd "$work/run"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
trap 'kill "$openbox_pid" 2>/dev/null || true; cleanup' EXIT
manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_for 10 "openbox did not start" manager_running

# The actions the manager allows on a window, on one line, without the _NET_WM_ACTION_ prefix.
allowed_actions() {  # WINDOW
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed -E 's/^[^=]*= //; s/_NET_WM_ACTION_//g; s/,//g'
}
allows() { [[ " $(allowed_actions "$1") " == *" $2 "* ]]; }
expect_actions() {  # WINDOW NAME ACTION... (+ACTION allowed, -ACTION not)
  local window=$1 name=$2
  shift 2
  for action in "$@"; do
    if [[ $action == +* ]]; then
      allows "$window" "${action#+}" || fail "openbox does not allow the $name to ${action#+}: $(allowed_actions "$window")"
    else
      ! allows "$window" "${action#-}" || fail "openbox allows the $name to ${action#-}: $(allowed_actions "$window")"
    fi
  done
}
mapped() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
unmapped() { ! mapped "$1"; }

start_orvane
menu h v
wait_shown "^Version$"
version=$(xdotool search --onlyvisible --name "^Version$" | head -n1)

# The main window has every button and a sizeable frame; the dialog can only be moved and
# closed.
expect_actions "$window" "main window" +MOVE +RESIZE +MINIMIZE +MAXIMIZE_HORZ +MAXIMIZE_VERT +CLOSE
expect_actions "$version" "version dialog" +MOVE +CLOSE -RESIZE -MINIMIZE -MAXIMIZE_HORZ -MAXIMIZE_VERT -FULLSCREEN

# The hints behind it, for other window managers: Motif functions and decorations without
# minimise or maximise, and a size that cannot change.
motif=$(xprop -id "$version" _MOTIF_WM_HINTS)
[[ "$motif" =~ =\ ([0-9a-fx]+),\ ([0-9a-fx]+),\ ([0-9a-fx]+), ]] || fail "the dialog has no Motif hints: $motif"
flags=$((BASH_REMATCH[1])) functions=$((BASH_REMATCH[2])) decorations=$((BASH_REMATCH[3]))
# Motif's bits: flags functions 1, decorations 2; functions all 1, minimise 8, maximise 16,
# close 32; decorations all 1, minimise 32, maximise 64.
((flags & 3)) || fail "the dialog's Motif hints give neither functions nor decorations: $motif"
((!(functions & (1 | 8 | 16)) && functions & 32)) || fail "the dialog's Motif functions: $motif"
((!(decorations & (1 | 32 | 64)))) || fail "the dialog's Motif decorations: $motif"
hints=$(xprop -id "$version" WM_NORMAL_HINTS)
min=$(grep -oE "minimum size: [0-9]+ by [0-9]+" <<<"$hints" | grep -oE "[0-9]+ by [0-9]+")
max=$(grep -oE "maximum size: [0-9]+ by [0-9]+" <<<"$hints" | grep -oE "[0-9]+ by [0-9]+")
[[ -n "$min" && "$min" == "$max" ]] || fail "the dialog's size can change: $hints"

# The dialog belongs to the main window: minimised with it, and back with it.
xprop -id "$version" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$window")" ||
  fail "the dialog is not transient for the main window: $(xprop -id "$version" WM_TRANSIENT_FOR)"
timeout 5 xdotool windowminimize --sync "$window" || fail "the main window did not minimise"
wait_for 5 "the dialog stayed on the screen when the main window was minimised" unmapped "$version"
timeout 5 xdotool windowactivate --sync "$window" || fail "the main window did not come back"
wait_for 5 "the dialog did not come back with the main window" mapped "$version"
timeout 10 import -window root "$work/both.png" || fail "no screenshot"
cp "$work/both.png" "$screenshot"

# The close button, the rightmost in the title bar of openbox's frame, hides the dialog.
# xwininfo gives the dialog's place on the screen inside the frame (xdotool counts the frame twice).
info=$(xwininfo -id "$version")
x=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
width=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
read -r left right top bottom < <(xprop -id "$version" _NET_FRAME_EXTENTS | sed -E 's/^[^=]*= //; s/,//g')
((top > 8)) || fail "the dialog has no title bar: frame $left $right $top $bottom"
timeout 5 xdotool mousemove $((x + width + right - top / 2 - 1)) $((y - top / 2)) click 1
wait_gone "^Version$"
kill -0 "$orvane_pid" 2>/dev/null || fail "closing the dialog ended the program"
# Shown again, it takes the keys: Enter presses OK.
focus_window
menu h v
wait_shown "^Version$"
wait_focused "^Version$"
timeout 5 xdotool key Return
wait_gone "^Version$"
focus_window
exit_orvane
