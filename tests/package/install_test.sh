#!/usr/bin/env bash
# Installs the build into a private tree (DESTDIR, prefix /usr) and checks it as a desktop and a
# user would find it: the files where desktops look for them and valid, orvane-cli finding its
# unit table from the installed tree, and the window started by its desktop entry working in
# the user's own folder, prepared on the first start and left alone afterwards.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2")

work=$(mktemp -d)
window_pid=""
cleanup() {
  [[ -n "$window_pid" ]] && kill "$window_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log"; exit 1; }
usr="$root/usr"

# --- Files where the desktop expects them ---
for file in bin/orvane bin/orvane-cli share/orvane/unit.dat share/applications/orvane.desktop \
            share/metainfo/com.bremwald.orvane.metainfo.xml share/icons/hicolor/scalable/apps/orvane.svg \
            share/man/man1/orvane.1.gz share/man/man1/orvane-cli.1.gz share/doc/orvane/copyright \
            share/bash-completion/completions/orvane-cli; do
  [[ -f "$usr/$file" ]] || fail "not installed: $file"
done
cmp -s "$source/data/unit.dat" "$usr/share/orvane/unit.dat" || fail "the installed unit.dat is not the shipped one"
if [[ -f "$source/data/Orvane.hlp" ]]; then
  cmp -s "$source/data/Orvane.hlp" "$usr/share/orvane/Orvane.hlp" || fail "Orvane.hlp is not installed"
  cmp -s "$source/docs/units.md" "$usr/share/orvane/units.md" || fail "units.md is not installed beside the help"
fi
desktop-file-validate "$usr/share/applications/orvane.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/com.bremwald.orvane.metainfo.xml" ||
  fail "appstreamcli validate"

# Each PNG holds the size of the folder it stands in (width and height are bytes 16 to 23).
for size in 16 22 24 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/orvane.png"
  read -r signature < <(od -An -tx1 -N8 "$png" | tr -d ' ')
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [[ "$signature" == 89504e470d0a1a0a && "$width" == "$size" && "$height" == "$size" ]] ||
    fail "icon ${size}x${size} is $signature ${width:-?}x${height:-?}"
done

for page in orvane orvane-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "man page $page: $warnings"
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$usr/share/man/man1/$page.1.gz" 2>/dev/null)
  grep -q "^EXIT STATUS" <<<"$rendered" || fail "man page $page does not render"
done

# bash completes the options, and file names after -u.
completions() {  # completions WORD...: what bash offers for the last word
  bash -c 'source "$1"; shift; COMP_WORDS=(orvane-cli "$@"); COMP_CWORD=$#; _orvane_cli; echo "${COMPREPLY[*]}"' \
    completions "$usr/share/bash-completion/completions/orvane-cli" "$@"
}
[[ "$(completions -)" == "-q -t -u -e -h --help -V --version" ]] || fail "bash completes - as [$(completions -)]"
[[ "$(cd "$usr/share/orvane" && completions -u unit.)" == "unit.dat" ]] || fail "bash completes no file after -u"

# --- orvane-cli: ./unit.dat, else the user's table, else the installed one ---
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
user_folder="$XDG_DATA_HOME/orvane"
mkdir -p "$HOME" "$work/here"
cli_says() {  # cli_says FOLDER LINE EXPECTED [ORVANE_CLI]: the answer orvane-cli gives in FOLDER
  local got
  got=$(cd "$1" && printf '%s\n' "$2" | "${4:-$usr/bin/orvane-cli}" -q 2>&1 | sed -n 1p) || true
  [[ "$got" == "$3" ]] || fail "in $1, [$2] gave [$got], expected [$3]"
}
cli_says "$work/here" "10 km to m" "10.0000 km = 10000.0000 m"  # the installed table
mkdir -p "$user_folder/unit.dat"
cli_says "$work/here" "10 km to m" "10.0000 km = 10000.0000 m"  # an unreadable user table is passed over
rmdir "$user_folder/unit.dat"
printf 'Length m 1\nLength step 0.5\n' >"$user_folder/unit.dat"
cli_says "$work/here" "4 step m" "4.0000 step = 2.0000 m"
printf 'Length m 1\nLength pace 2\n' >"$work/here/unit.dat"
cli_says "$work/here" "4 pace m" "4.0000 pace = 8.0000 m"
cli_says "$work/here" "4 step m" "unit1 [step] is unknown."      # ./unit.dat wins over the user's
rm "$work/here/unit.dat" && mkdir "$work/here/unit.dat"
cli_says "$work/here" "4 step m" "unit.dat file open error."     # ... even when it cannot be read
rmdir "$work/here/unit.dat" && rm -r "$user_folder"
mkdir -p "$work/bare/bin" && cp "$usr/bin/orvane-cli" "$work/bare/bin/"
cli_says "$work/here" "10 km to m" "unit.dat file open error." "$work/bare/bin/orvane-cli"  # no table at all

# --- The window, started as the desktop entry starts it ---
"$usr/bin/orvane" --help | grep -q -- "--user-folder" || fail "orvane --help"
status=0
QT_QPA_PLATFORM=offscreen "$usr/bin/orvane" --no-such-option 2>/dev/null || status=$?
[[ $status == 2 ]] || fail "an unknown option gave status $status"

command=$(sed -n 's/^Exec=//p' "$usr/share/applications/orvane.desktop")
start_window() {  # starts the desktop entry's command and waits until it works in the user's folder
  (cd "$work/here" && PATH="$usr/bin:$PATH" QT_QPA_PLATFORM=offscreen exec $command) >"$work/window.log" 2>&1 &
  window_pid=$!
  for _ in $(seq 100); do
    [[ "$(readlink "/proc/$window_pid/cwd")" == "$user_folder" ]] && return 0
    sleep 0.1
  done
  fail "the window does not work in $user_folder: $(cat "$work/window.log")"
}
stop_window() { kill "$window_pid"; wait "$window_pid" 2>/dev/null || true; window_pid=""; }

start_window
cmp -s "$usr/share/orvane/unit.dat" "$user_folder/unit.dat" || fail "the first start did not copy the table"
[[ "$(stat -c %a "$user_folder")" == 700 ]] || fail "the user's folder is open to others"
stop_window
printf 'Length m 1\n' >"$user_folder/unit.dat"
start_window
[[ "$(cat "$user_folder/unit.dat")" == "Length m 1" ]] || fail "a later start replaced the user's table"
stop_window

exit $failed
