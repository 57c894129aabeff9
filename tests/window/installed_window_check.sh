#!/usr/bin/env bash
# The installed window started as a user starts it from a terminal, in the home folder where no
# unit.dat lies: it reads the installed table, keeps a held pair from one start to the next
# (never "TBD"), and once the user's own Orvane folder has a table, reads that one instead.
# What the window holds is read back through its own save command; the last screenshot is left
# in the build folder.
# Usage: installed_window_check.sh BUILD_DIR SCREENSHOT
# Exit status 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
set -euo pipefail

build=$(realpath "$1")
screenshot=$2

# shellcheck source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed"
orvane="$work/prefix/bin/orvane"
export XDG_DATA_HOME="$HOME/.local/share"
user_table="$XDG_DATA_HOME/orvane/unit.dat"
cd "$HOME"

# Saves the transcript as NAME.txt in the home folder, accepting the save dialog's proposal, and
# checks that it holds each EXPECTED line and no unit file error.
expect_transcript() {  # NAME EXPECTED...
  local name=$1
  shift
  type_line "save $name"
  wait_focused "^Save As$"
  timeout 5 xdotool key Return
  wait_file "$HOME/$name.txt"
  local transcript
  transcript=$(tr -d '\r' <"$HOME/$name.txt")
  ! grep -qF "unit.dat file open error." <<<"$transcript" || fail "no unit table was found: $transcript"
  for expected in "$@"; do
    grep -qxF -- "$expected" <<<"$transcript" || fail "the transcript lacks [$expected]: $transcript"
  done
  focus_window
}

# No table of the user's: the installed one.
start_orvane
type_line "hold km m"
type_line "3"
expect_transcript first "Hold ON : km >> m" "3.0000 km = 3000.0000 m"
exit_orvane
expect_settings "HOLD=1" "UNIT1=km" "UNIT2=m"
[[ ! -e "$user_table" ]] || fail "the window made a table of the user's"

# The next start restores the held pair and converts a bare value with it; the pair is saved
# again as it was.
start_orvane
type_line "7"
expect_transcript second "7.0000 km = 7000.0000 m"
exit_orvane
expect_settings "HOLD=1" "UNIT1=km" "UNIT2=m"

# The user's own table comes before the installed one.
mkdir -p "$(dirname "$user_table")"
printf 'Length m 1\nLength km 1000\nLength step 0.5\n' >"$user_table"
start_orvane
type_line "4 step m"
expect_transcript third "4.0000 step = 2.0000 m"
timeout 10 import -window "$window" "$screenshot" || fail "no screenshot"
exit_orvane
expect_settings "HOLD=1" "UNIT1=km" "UNIT2=m"
