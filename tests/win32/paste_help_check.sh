#!/usr/bin/env bash
# Orvane.exe under Wine as the Qt window's clipboard and help checks find the Linux window, on a
# private Xvfb server with real X key events and a clipboard set with xclip:
# 1. --help started without an output: the answer comes in a message box titled "Orvane".
# 2. The help window's rich text stands where its contents and links say (its test program, run
#    on this display, which the rich edit control needs).
# 3. Paste: Ctrl+V, Shift+Insert and the command display's menu each type the clipboard's first
#    line, typeable characters only, and V alone types v; the transcript saved by "save" holds
#    what the pasted lines gave.
# Usage: paste_help_check.sh ORVANE_EXE WINE_LOADER WINE_PREFIX UNIT_DAT HELP_WINDOW_TEST_EXE
# Exit status 77 (skipped) when Xvfb, xdotool, xclip or ImageMagick is missing.
set -euo pipefail

orvane=$(realpath "$1")
wine_loader=$2
wine_prefix=$(realpath -m "$3")
unit_dat=$(realpath "$4")
help_test=$(realpath "$5")

XVFB_SCREEN=640x480x24
X_SESSION_TOOLS=xclip
wine_home=$HOME
# shellcheck source=../window/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../window/x_session.sh"
# shellcheck source=wine_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_session.sh"
cp "$unit_dat" "$work/run/unit.dat"
cd "$work/run"
start_wine_session

# 1. No output to write to: a message box.
run_windows "$orvane" --help >&- 2>&- &
help_pid=$!
wait_shown "^Orvane$"
timeout 5 xdotool key Return
wait "$help_pid" || fail "--help ended with status $?"

# 2.
run_windows "$help_test" >"$work/help_test.log" 2>&1 || fail "the help window's test failed: $(cat "$work/help_test.log")"

# 3.
set_clipboard() {  # TEXT, exactly
  printf '%s' "$1" | timeout 5 xclip -i -selection clipboard
}
launch_orvane
focus_window
set_clipboard "$(printf '2 ft to in\n10 km m')"
timeout 5 xdotool key ctrl+v Return
set_clipboard "$(printf '\t1 kg lb:')"
timeout 5 xdotool key shift+Insert Return
# The command display's menu: a right click on the line (below the menu bar, at the height the
# Wine story crops it at), then Paste by its access key once the menu's window is up.
set_clipboard "3 ft in"
windows_shown() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
before=$(windows_shown)
timeout 5 xdotool mousemove --window "$window" 100 32 click 3
menu_up() { (($(windows_shown) > before)); }
wait_for 30 "no menu appeared on the command line" menu_up
timeout 5 xdotool key p Return
focus_window
type_line "1 v"
type_line "save pasted"
wait_shown "^Save As$"
timeout 5 xdotool key Return
wait_gone "^Save As$"
wait_file pasted.txt
for line in "2.0000 ft = 24.0000 in" "1.0000 kg = 2.2046 lb" "3.0000 ft = 36.0000 in" "unit1 [v] is unknown."; do
  grep -qxF -- "$line"$'\r' pasted.txt || fail "the saved transcript has no line [$line]: $(cat pasted.txt)"
done
type_line "exit"
wait_gone "^Orvane ver 1.7a$"
echo "paste and help check passed"
