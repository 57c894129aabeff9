#!/usr/bin/env bash
# A user's first two days with Orvane.exe under Wine, on a private Xvfb server with real X key
# events: the story of the Linux window's check (tests/window/first_to_second_start_check.sh),
# told to the Windows window.
# 1. The first start, without settings, shows the designed window (size, centred, white on black)
#    and writes the designed settings into the registry when "exit" ends it.
# 2. A run: the window moved and resized, conversions, a held pair and bare values, a line
#    recalled with Up and Down and run again, the transcript saved through the Save As dialog
#    (once more under a name of Japanese and accented letters),
#    a font size and a font colour chosen in the font dialog and a background colour in the
#    colour dialog, all through the menus by their access keys; then "exit".
# 3. The next start comes back at the same place and size, draws the chosen colours, shows the
#    held pair in the status bar and converts a bare value with it at once; an overflow shows its
#    Japanese error box, Help > Version its dialog and "help" the help window.
# 4. A start in a folder where no unit table is found, closed at once, keeps the held pair and
#    hold mode in the registry as stored (and saves the bounds and looks as always), so that:
# 5. the next start in the first folder converts a bare value with the held pair again.
# The saved transcripts are the Linux check's, byte for byte: the same engine wrote them. The
# registry is read back with Wine's reg query and compared byte for byte with tests/win32/
# expected/. Waits poll for windows, files and pixels; nothing sleeps for a fixed time.
# Usage: first_to_second_start_check.sh ORVANE_EXE WINE_LOADER WINE_PREFIX UNIT_DAT
#        LINUX_EXPECTED_DIR EXPECTED_DIR [SCREENSHOT_DIR]
# WINE_PREFIX is made on the first run and kept for the next.
# Exit status 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail

orvane=$(realpath "$1")
wine_loader=$2
wine_prefix=$(realpath -m "$3")
unit_dat=$(realpath "$4")
transcripts=$(realpath "$5")
expected=$(realpath "$6")
shots=${7:-}
[[ -n "$shots" ]] && shots=$(realpath -m "$shots")

XVFB_SCREEN=640x480x24
wine_home=$HOME  # the home the Wine prefix was made in; its shell folders point there
# shellcheck source=../window/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../window/x_session.sh"
# shellcheck source=wine_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_session.sh"
cp "$unit_dat" "$work/run/unit.dat"
cd "$work/run"

# The X window of a Windows window without a window manager is its client area with the menu
# bar; the window's bounds count the frame Wine gives it (4 pixels at the sides and below, 23
# above).
frame_width=8 frame_height=27

geometry() {  # "left top width height" of the X window
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# Areas of the window as crop geometries, for a window WIDTH by HEIGHT inside: the command line
# within its panel, below the menu bar; the transcript less its scroll bar; status panels 0 to 4.
command_area() { echo "$(($1 - 8))x12+4+26"; }
transcript_area() { echo "$(($1 - 30))x$(($2 - 80))+4+54"; }
pair_area() { echo "112x19+0+$(($2 - 19))"; }

# A screenshot of the window into $work/NAME.png (and a copy beside the build when asked),
# taken again until CHECK holds for it: Wine draws a moment after the keys.
screenshot_when() {  # NAME CHECK ARGUMENTS...
  local name=$1
  shift
  for _ in $(seq 150); do
    timeout 10 import -window "$window" "$work/$name.png" || fail "no screenshot $name"
    "$@" "$name" && break
    sleep 0.1
  done
  [[ -z "$shots" ]] || cp "$work/$name.png" "$shots/win32-$name.png"
  "$@" "$name" || fail "$name: not [$*]"
}

expect_file() {  # FILE EXPECTED: the file's bytes are the expected file's
  cmp -s "$1" "$2" || fail "$1 differs from $2:
$(diff <(cat -A "$2") <(cat -A "$1"))"
}
expect_registry() {  # NAME: the settings key as reg query shows it, against expected/NAME
  registry_settings >"$work/$1"
  expect_file "$work/$1" "$expected/$1"
}

# The save dialog opened by the command just typed, given NAME (or, without one, taking the
# name it proposes) and accepted with Enter.
save_in_dialog() {
  wait_shown "^Save As$"
  [[ -z "${1:-}" ]] || wine_type "$1"
  timeout 5 xdotool key Return
  wait_gone "^Save As$"
}
# Waits until the window has run every line typed so far: the save dialog that one more command
# opens comes up only then. It is cancelled at once, which prints nothing.
wait_lines_run() {
  type_line "save"
  wait_shown "^Save As$"
  timeout 5 xdotool key Escape
  wait_gone "^Save As$"
}
screenshot_line() {  # NAME: the transcript holding the one line of a bare 7
  type_line "clear"
  type_line "7"
  wait_lines_run
  screenshot_when "$1" has_background "$(transcript_area "$width" "$height")" "#C05010"
}
# The colour dialog, given a colour in its Red field and the Green and Blue fields after it, and
# accepted.
choose_colour() {  # RED GREEN BLUE
  wait_shown "^Color$"
  timeout 5 xdotool key alt+r
  wine_type "$1"
  timeout 5 xdotool key Tab
  wine_type "$2"
  timeout 5 xdotool key Tab
  wine_type "$3"
  timeout 5 xdotool key Return
  wait_gone "^Color$"
}

# 1. The first start.
start_wine_session
link_japanese_font
remove_registry_settings
launch_orvane
read -r left top width height < <(geometry)
screen_width=640 screen_height=480
designed_width=344 designed_height=266
[[ "$((width + frame_width)) $((height + frame_height))" == "$designed_width $designed_height" ]] ||
  fail "the first window is ${width}x${height} inside, not the designed size"
[[ "$((left - 4)) $((top - 23))" == "$(((screen_width - designed_width) / 2)) $(((screen_height - designed_height) / 2))" ]] ||
  fail "the first window is at $left,$top, not in the middle of the screen"
focus_window
screenshot_when first-start has_text "$(transcript_area "$width" "$height")" "#FFFFFF"
has_background "$(command_area "$width" "$height")" "#000000" first-start || fail "the command line is not black"
has_background "$(transcript_area "$width" "$height")" "#000000" first-start || fail "the transcript is not black"
exit_orvane
expect_registry first-start.txt
first_height=$height

# 2. A run. The window moves and grows first; without a window manager Wine follows what the X
# server does to its window, as it follows a window manager.
launch_orvane
timeout 5 xdotool windowsize --sync "$window" 392 246
timeout 5 xdotool windowmove --sync "$window" 64 73
read -r left top width height < <(geometry)
[[ "$left $top $width $height" == "64 73 392 246" ]] || fail "the window did not move: $left $top $width $height"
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
expect_file run.txt "$transcripts/run.txt"
# A name in any script, as the dialog gives it: saved under that very name, after run.txt's lines.
# It is pasted: xdotool types a letter that no key has by changing the key map, which Wine may
# read too late for the next letter.
if command -v xclip >/dev/null; then
  name="日本語ünï€.txt"
  type_line "save"
  wait_shown "^Save As$"
  timeout 5 xdotool key End
  timeout 5 xdotool key --repeat 10 BackSpace
  printf '%s' "$name" | timeout 5 xclip -selection clipboard
  timeout 5 xdotool key ctrl+v
  save_in_dialog
  wait_file "$name"
  head -c "$(stat -c %s run.txt)" "$name" | cmp -s - run.txt || fail "$name does not hold the transcript"
else
  echo "skipped: a name in any script needs xclip"
fi

# Setup > Font > Output: the size field by its access key, and Navy from the colour list.
menu s f o
wait_shown "^Font$"
timeout 5 xdotool key alt+s
wine_type "14"
timeout 5 xdotool key alt+c Down Down Down Down
timeout 5 xdotool key Tab Return
wait_gone "^Font$"
# Setup > Back color > Output.
menu s b o
choose_colour 192 80 16
screenshot_when run has_background "$(transcript_area "$width" "$height")" "#C05010"
screenshot_line run-line
read -r run_geometry < <(geometry)
exit_orvane
expect_registry after-run.txt

# 3. The second start.
launch_orvane
[[ "$(geometry)" == "$run_geometry" ]] || fail "the window came back at $(geometry), not at $run_geometry"
focus_window
screenshot_when second-start has_text "$(transcript_area "$width" "$height")" "#000080"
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
expect_file second-start.txt "$transcripts/second-start.txt"
screenshot_line second-start-line
cmp -s <(convert "$work/run-line.png" -crop "$(transcript_area "$width" "$height")" ppm:-) \
  <(convert "$work/second-start-line.png" -crop "$(transcript_area "$width" "$height")" ppm:-) ||
  fail "the transcript does not look as it did in the run"
# The error box of an overflow, titled with the application title, its Japanese text drawn; the
# command line keeps the line it ran.
type_line "2147483647 km2 barn"
wait_shown "^Orvane$"
[[ -z "$shots" ]] || timeout 10 import -window root "$shots/win32-error-box.png"
timeout 5 xdotool key Return
wait_gone "^Orvane$"
timeout 5 xdotool key --repeat 25 BackSpace
# Help > Version, closed with its default button; "help" opens the help window beside the
# console, and closing it brings the keys back to the console.
menu h v
wait_shown "^Version$"
timeout 5 xdotool key Return
wait_gone "^Version$"
type_line "help"
wait_shown "^Orvane Help$"
# The help window has drawn its contents and its text once the screen shows more than its
# background there.
help_drawn() { (($(colours screen "400x200+230+10" | wc -l) >= 3)); }
wait_for 30 "the help window shows nothing" eval 'import -window root "$work/screen.png" && help_drawn'
[[ -z "$shots" ]] || cp "$work/screen.png" "$shots/win32-help.png"
timeout 5 xdotool key alt+F4
wait_gone "^Orvane Help$"
exit_orvane
# Nothing changed on the second day: the settings are saved as they were read.
expect_registry after-run.txt

# 4. A start where no table is found: none in the folder, none in the user's Orvane folder, none
# beside the program (a copy of it, away from the build's table). The command line offers
# "exit_", which Enter runs.
mkdir "$work/no-table" "$work/program"
cp "$orvane" "$work/program/"
cd "$work/no-table"
built=$orvane orvane="$work/program/$(basename "$orvane")"
launch_orvane
focus_window
exit_orvane ""
orvane=$built
expect_registry after-run.txt

# 5. Back in the first folder, the held pair converts a bare value as on the second day.
cd "$work/run"
launch_orvane
focus_window
type_line "7"
type_line "save third-start"
save_in_dialog
wait_file third-start.txt
expect_file third-start.txt "$transcripts/second-start.txt"
exit_orvane
expect_registry after-run.txt
echo "first to second start check under Wine passed"
