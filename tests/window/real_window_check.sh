#!/usr/bin/env bash
# Starts the real Orvane window under a private Xvfb server, types commands with xdotool (real
# X key events, Shift included, through the window's key layer), checks what they printed by
# saving the transcript, takes a screenshot and ends the program with "exit", which must end
# it with status 0. Then the menus, by their access keys: the version dialog, a font chosen in
# the font dialog that must survive a restart in the settings, Setup > Default; the help window;
# and the error box of an overflow, whose screenshot goes beside the window's.
# Usage: real_window_check.sh ORVANE UNIT_DAT [SCREENSHOT.png]
# Exit status 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
set -euo pipefail

orvane=$(realpath "$1")
unit_dat=$(realpath "$2")
screenshot=${3:-}
[[ -n "$screenshot" ]] && screenshot=$(realpath -m "$screenshot")

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
cp "$unit_dat" "$work/run/unit.dat"
cd "$work/run"

start_orvane
type_line "10 km to m"
# Shift+2 must still give 2, Shift+letters capitals, Backspace remove the character before it.
timeout 5 xdotool key shift+2 space f t space i n q BackSpace
timeout 5 xdotool key Return
sleep 0.2
type_line "unit Length"
type_line "1 kg lb"

[[ -n "$screenshot" ]] && { timeout 10 import -window "$window" "$screenshot" || fail "no screenshot"; }

# The transcript as the window holds it, through its own save command and dialog.
type_line "save check"
sleep 0.5
timeout 5 xdotool key Return  # accepts the proposed name check.txt in the save dialog
wait_file check.txt
transcript=$(tr -d '\r' <check.txt)
for expected in "10.0000 km = 10000.0000 m" "2.0000 ft = 24.0000 in" "## Length ##" "1.0000 kg = 2.2046 lb"; do
  grep -qxF -- "$expected" <<<"$transcript" || fail "the transcript lacks [$expected]: $transcript"
done

# Help > Version with its access keys; Enter presses its OK, and the keys come back.
menu h v
wait_shown "^Version$"
timeout 5 xdotool key Return
wait_gone "^Version$"

# The overflow error box, with its Japanese text; the command line keeps the line it ran.
type_line "2147483647 km2 barn"
wait_shown "^Orvane$"
if [[ -n "$screenshot" ]]; then
  timeout 10 import -window root "${screenshot%.png}-error.png" || fail "no screenshot of the error box"
fi
timeout 5 xdotool key Return
wait_gone "^Orvane$"
timeout 5 xdotool key --repeat 25 BackSpace

# "help" opens the help window beside the console.
type_line "help"
wait_shown "^Orvane Help$"
focus_window

# Setup > Font > Output, accepted as offered: the dialogs' own font in the window-text colour.
menu s f o
wait_shown "^Font$"
timeout 5 xdotool key Return
wait_gone "^Font$"
exit_orvane

# The end of the run saved the settings, with the pair of the last conversion and the font.
font_name='OUT_FONT_NAME=ＭＳ Ｐゴシック'
expect_settings "UNIT1=kg" "UNIT2=lb" "HOLD=0" "COM_FONT_NAME=Verdana" "$font_name" \
  "OUT_FONT_SIZE=[0-9]+" "OUT_FONT_COLOR=-2147483640"
cp "$settings" "$work/after-font.conf"

# The next run starts with that font and saves it again as it was.
start_orvane
exit_orvane
expect_settings "$font_name" "OUT_FONT_COLOR=-2147483640"
grep '^OUT_FONT' "$work/after-font.conf" | diff - <(grep '^OUT_FONT' "$settings") >/dev/null ||
  fail "the font changed over a restart: $(cat "$work/after-font.conf") became $(cat "$settings")"

# Setup > Default by its access keys puts the designed font back.
start_orvane
menu s d
exit_orvane
expect_settings "OUT_FONT_NAME=Verdana" "OUT_FONT_SIZE=10" "OUT_FONT_COLOR=16777215" "COM_FONT_NAME=Verdana"
echo "real window check passed"
