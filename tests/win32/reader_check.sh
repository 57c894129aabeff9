#!/usr/bin/env bash
# Orvane.exe as a Windows screen reader finds and hears it, under Wine on a private Xvfb server
# with real X key events. The reader is reader_client.exe, another process that reads the
# window through Active Accessibility and listens to its events out of context from before the
# program starts; this script types at the window (xdotool) and asks the client, step by step,
# what a reader has found and heard:
# 1. At the start the focus is on the command line, which reads as editable text named
#    "Command line", without the blinking mark, focused, where the display stands, with its caret
#    inside it; the transcript reads as read-only text named "Transcript"; the status bar has
#    its four panels.
# 2. Typing "10 km to m" is one value change a key, the line reading as typed; Enter announces
#    the result once, in full; "1 kg m" and Enter the refusal's three lines, once; Up and Up
#    recall the lines, one value change each.
# 3. A menu opened and closed (Escape, Escape) gives the focus back to the command line; so does the version
#    dialog, whose parts read by their texts, and the error box of an overflow, which reads its
#    message and its button.
# 4. After "hold" the panels say the held pair.
# Usage: reader_check.sh ORVANE_EXE WINE_LOADER WINE_PREFIX UNIT_DAT READER_CLIENT_EXE
# Exit status 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail

orvane=$(realpath "$1")
wine_loader=$2
wine_prefix=$(realpath -m "$3")
unit_dat=$(realpath "$4")
client=$(realpath "$5")

XVFB_SCREEN=640x480x24
wine_home=$HOME
# shellcheck source=../window/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../window/x_session.sh"
# shellcheck source=wine_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_session.sh"
cp "$unit_dat" "$work/run/unit.dat"
cd "$work/run"
start_wine_session
remove_registry_settings

# The client reads its steps from one pipe and answers on another, a line each.
mkfifo "$work/steps" "$work/answers"
run_windows "$client" <"$work/steps" >"$work/answers" 2>"$work/client.log" &
exec {steps}>"$work/steps" {answers}<"$work/answers"
answer() {
  IFS= read -r -t 120 -u "$answers" reply || fail "the reader client did not answer [$1]"
  reply=${reply%$'\r'}
  [[ $reply == ok* ]] || fail "[$1] $reply"
  echo "$reply"
}
ask() {  # STEP: the client's answer, which must be ok; kept in $reply
  printf '%s\n' "$1" >&"$steps"
  answer "$1"
}
expect_names() {  # NAME...: each is among the names of the last answer
  for name in "$@"; do
    [[ " | ${reply#ok: } | " == *" | $name | "* ]] || fail "no part named [$name]: $reply"
  done
}
answer "listening"

# 1.
launch_orvane
focus_window
ask window

# 2.
wine_type "10 km to m"
ask "values 10 10 km to m"
timeout 5 xdotool key Return
ask "outcome 10.0000 km = 10000.0000 m"
wine_type "1 kg m"
ask "values 6 1 kg m"
timeout 5 xdotool key Return
ask 'outcome unit1 [kg] is Mass\nunit2 [m] is Length\nHold mode is not changed.'
timeout 5 xdotool key Up
ask "values 1 1 kg m"
timeout 5 xdotool key Up
ask "values 1 10 km to m"
timeout 10 xdotool key --delay 30 --repeat 10 BackSpace
ask "values 10 "

# 3. The menu is a window of its own while it is open.
windows_shown() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
before=$(windows_shown)
timeout 5 xdotool key alt+f
menu_up() { (($(windows_shown) > before)); }
wait_for 30 "the File menu did not open" menu_up
ask mark
# The first Escape closes the menu and leaves the menu bar chosen, as Windows does; the second
# leaves the menu bar, and the keys go to the command line again.
timeout 5 xdotool key Escape
timeout 5 xdotool key Escape
ask "focus after the menu"
menu h v
wait_shown "^Version$"
ask "dialog Version"
expect_names "Orvane ver 1.7a" "Programmed by Bremwald" "2001/02/17 ver 1.7a" "OK"
timeout 5 xdotool key Return
wait_gone "^Version$"
ask "focus after the version dialog"

# 4.
wine_type "hold"
ask "values 4 hold"
timeout 5 xdotool key Return
ask "outcome Hold ON : km >> m"
ask panels
expect_names "From unit: km, held" "to" "To unit: m, held" "Last command: hold"

# 3. The error box, last: the overflow's units would become the pair.
type_line "2147483647 km2 barn"
wait_shown "^Orvane$"
ask "dialog Orvane"
expect_names "浮動小数点数のオーバーフロー." "OK"
timeout 5 xdotool key Return
wait_gone "^Orvane$"
ask "focus after the error box"

timeout 10 xdotool key --delay 30 --repeat 19 BackSpace
type_line "exit"
wait_gone "^Orvane ver 1.7a$"
printf 'quit\n' >&"$steps"
echo "reader check passed"
