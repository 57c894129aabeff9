#!/usr/bin/env bash
# A user's first two days with Orvane, on the real window under a private Xvfb server with real
# X key events:
# 1. The first start, without settings, shows the designed window (size, centred, white on black,
#    no pair) and saves the designed settings when it ends at once.
# 2. A run: the window moved and resized, conversions, a held pair and bare values, a line
#    recalled with Up and Down and run again, the transcript saved through the save dialog, a
#    font size and a font colour chosen in the font dialog and a background colour in the colour
#    dialog, all through the menus by their access keys; then "exit".
# 3. The next start comes back at the same place and size, draws the chosen colours, shows the
#    held pair in the status bar and converts a bare value with it at once.
# 4. A start in a folder where no unit table is found, closed at once, keeps the held pair and
#    hold mode as stored (and saves the bounds and looks as always), so that:
# 5. the next start in the first folder converts a bare value with the held pair again.
# The saved transcripts and the settings file are compared byte for byte with tests/window/
# expected/first_to_second_start/. Nothing in them is masked: every value is one the run chose
# on a screen of a fixed size, and the font is the installed Japanese font (fonts-ipafont-gothic)
# that the dialog shows for its own font, which a size chosen in the dialog keeps.
# Usage: first_to_second_start_check.sh ORVANE UNIT_DAT EXPECTED_DIR [SCREENSHOT_DIR]
# Exit status 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
set -euo pipefail

orvane=$(realpath "$1")
unit_dat=$(realpath "$2")
expected=$(realpath "$3")
shots=${4:-}
[[ -n "$shots" ]] && shots=$(realpath -m "$shots")

# Room for the dialogs beside a window that is not at its designed size.
XVFB_SCREEN=640x480x24
# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
command -v convert >/dev/null || { echo "skipped: ImageMagick's convert is not installed"; exit 77; }
cp "$unit_dat" "$work/run/unit.dat"
cd "$work/run"

main_window="^Orvane ver 1.7a$"
# Without a window manager the X window is the client area alone; the window counts the frame
# it was designed with around it (4 pixels at the sides and below, 23 above) in its bounds.
frame_width=8 frame_height=27

# The X window's place and size: "left top width height".
geometry() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# A screenshot of the window into $work/NAME.png (and a copy beside the build when asked), taken
# again until CHECK holds for it: a window drawing slowly, under the sanitizers or on a loaded
# machine, shows parts not yet drawn at first.
screenshot_when() {  # NAME CHECK ARGUMENTS...
  local name=$1
  shift
  for _ in $(seq 100); do
    timeout 10 import -window "$window" "$work/$name.png" || fail "no screenshot $name"
    "$@" "$name" && break
    sleep 0.1
  done
  [[ -z "$shots" ]] || cp "$work/$name.png" "$shots/$name.png"
  "$@" "$name" || fail "$name: not [$*]"
}

# Areas of the window as crop geometries, for a window WIDTH by HEIGHT inside: the command line
# within its panel, below the menu bar; the transcript less its scroll bar; status panels 0 to 4.
command_area() { echo "$(($1 - 8))x12+4+30"; }
transcript_area() { echo "$(($1 - 30))x$(($2 - 80))+4+58"; }
pair_area() { echo "112x19+0+$(($2 - 19))"; }

expect_file() {  # NAME EXPECTED: the file's bytes are the expected file's
  cmp -s "$1" "$expected/$2" || fail "$1 differs from $2:
$(diff <(cat -A "$expected/$2") <(cat -A "$1"))"
}
# The save dialog opened by the command just typed, given NAME (or, without one, taking the
# name it proposes) and accepted with Enter.
save_in_dialog() {
  wait_focused "^Save As$"
  [[ -z "${1:-}" ]] || timeout 20 xdotool type --delay 20 "$1"
  timeout 5 xdotool key Return
  wait_focused "$main_window"
}
# Waits until the window has run every line typed so far: the save dialog that one more
# command opens comes up only then. It is cancelled at once, which prints nothing.
wait_lines_run() {
  type_line "save"
  wait_focused "^Save As$"
  timeout 5 xdotool key Escape
  wait_focused "$main_window"
}
# The transcript holding the one line of a bare 7, in the run's font and colours, into
# $work/NAME.png.
screenshot_line() {
  type_line "clear"
  type_line "7"
  wait_lines_run
  screenshot_when "$1" has_background "$(transcript_area "$width" "$height")" "#C05010"
}
# The colour dialog, given a colour in its HTML field and accepted.
choose_colour() {
  wait_focused "^Select Color$"
  timeout 5 xdotool key alt+h
  timeout 20 xdotool type --delay 20 "$1"
  timeout 5 xdotool key Return
  wait_gone "^Select Color$"
}

# 1. The first start.
[[ ! -e "$settings" ]] || fail "a settings file is there before the first start"
launch_orvane
read -r left top width height < <(geometry)
screen_width=640 screen_height=480
designed_width=344 designed_height=266
[[ "$((width + frame_width)) $((height + frame_height))" == "$designed_width $designed_height" ]] ||
  fail "the first window is ${width}x${height} inside, not the designed size"
[[ "$left $top" == "$(((screen_width - designed_width) / 2)) $(((screen_height - designed_height) / 2))" ]] ||
  fail "the first window is at $left,$top, not in the middle of the screen"
focus_window
screenshot_when first-start has_text "$(transcript_area "$width" "$height")" "#FFFFFF"
has_background "$(command_area "$width" "$height")" "#000000" first-start || fail "the command line is not black"
has_background "$(transcript_area "$width" "$height")" "#000000" first-start || fail "the transcript is not black"
exit_orvane
expect_file "$settings" first-start.conf
first_height=$height

# 2. A run. The window moves and grows first; without a window manager the program follows
# what the X server does to its window, as it follows a window manager.
launch_orvane
timeout 5 xdotool windowsize --sync "$window" 392 246
timeout 5 xdotool windowmove --sync "$window" 60 50
read -r left top width height < <(geometry)
[[ "$left $top $width $height" == "60 50 392 246" ]] || fail "the window did not move: $left $top $width $height"
focus_window
type_line "10 km to m"
type_line "hold mi km"
type_line "5"
type_line "2.5"
type_line "1 kg lb"
# Three lines back and one forward: "5", which runs again with the held pair.
timeout 5 xdotool key Up Up Up Down Return
type_line "save"
save_in_dialog "run.txt"
wait_file run.txt
expect_file run.txt run.txt

# Setup > Font > Output: the size field by its access key, and a colour through the dialog's
# own colour button.
menu s f o
wait_focused "^Font$"
timeout 5 xdotool key alt+s
timeout 20 xdotool type --delay 20 "14"
timeout 5 xdotool key alt+c
choose_colour "#204080"
wait_focused "^Font$"
timeout 5 xdotool key Return
wait_gone "^Font$"
wait_focused "$main_window"
# Setup > Back color > Output.
menu s b o
choose_colour "#c05010"
wait_focused "$main_window"
screenshot_when run has_background "$(transcript_area "$width" "$height")" "#C05010"
screenshot_line run-line
read -r run_geometry < <(geometry)
exit_orvane
expect_file "$settings" after-run.conf

# 3. The second start.
launch_orvane
[[ "$(geometry)" == "$run_geometry" ]] || fail "the window came back at $(geometry), not at $run_geometry"
focus_window
screenshot_when second-start has_text "$(transcript_area "$width" "$height")" "#204080"
has_background "$(transcript_area "$width" "$height")" "#C05010" second-start ||
  fail "the transcript's background is not the one chosen"
has_background "$(command_area "$width" "$height")" "#000000" second-start || fail "the command line is not black"
# Panels 1 and 3 show the held pair, lowered, exactly as they did at the end of the run, and
# not as they did without a pair.
convert "$work/first-start.png" -crop "$(pair_area 0 "$first_height")" +repage "$work/first-start-pair.ppm"
for shot in run second-start; do
  convert "$work/$shot.png" -crop "$(pair_area "$width" "$height")" +repage "$work/$shot-pair.ppm"
done
cmp -s "$work/run-pair.ppm" "$work/second-start-pair.ppm" || fail "the status bar does not show the held pair as it did"
! cmp -s "$work/first-start-pair.ppm" "$work/second-start-pair.ppm" || fail "the status bar shows no pair"
type_line "7"
type_line "save second-start"
save_in_dialog
wait_file second-start.txt
expect_file second-start.txt second-start.txt
# The same line in the restored fonts and colours looks exactly as it did in the run.
screenshot_line second-start-line
cmp -s <(convert "$work/run-line.png" -crop "$(transcript_area "$width" "$height")" ppm:-) \
  <(convert "$work/second-start-line.png" -crop "$(transcript_area "$width" "$height")" ppm:-) ||
  fail "the transcript does not look as it did in the run"
exit_orvane
# Nothing changed on the second day: the settings are saved as they were read.
expect_file "$settings" after-run.conf

# 4. A start where no table is found: none in the folder, none of the user's, none installed
# beside the build. The command line offers "exit_", which Enter runs.
export XDG_DATA_HOME="$work/data"
[[ ! -e "$(dirname "$orvane")/../share/orvane/unit.dat" ]] || fail "a unit table is installed beside $orvane"
mkdir "$work/no-table"
cd "$work/no-table"
launch_orvane
focus_window
exit_orvane ""
expect_file "$settings" after-run.conf

# 5. Back in the first folder, the held pair converts a bare value as on the second day.
cd "$work/run"
launch_orvane
focus_window
type_line "7"
type_line "save third-start"
save_in_dialog
wait_file third-start.txt
expect_file third-start.txt second-start.txt
exit_orvane
expect_file "$settings" after-run.conf
echo "first to second start check passed"
