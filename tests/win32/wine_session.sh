# Shared by the checks of Orvane.exe under Wine, to be sourced after tests/window/x_session.sh:
# the program started in a Wine prefix of the check's own on the check's X server, the keys a
# person types, and the settings in the registry read with Wine's own reg.exe.
# Expects $orvane (Orvane.exe), $wine_loader (Wine's 64-bit loader), $wine_prefix and $wine_home,
# the home folder the prefix is made in (its shell folders, which the file dialogs show, point
# into it); replaces the Linux window's steps of the same names.

settings_key='HKCU\Software\Bremwald\Orvane'

# Runs a Windows program in the prefix, in the home the prefix knows, whatever home the X
# session gives.
run_windows() {
  HOME=$wine_home WINEPREFIX=$wine_prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' \
    "$wine_loader" "$@"
}
# Wine's desktop process takes the screen it starts on, and every window of the session goes
# there: the session starts afresh on this X server, and ends with the check. The prefix is made
# once and kept for the next run.
stop_wine() { WINEPREFIX=$wine_prefix "$(dirname "$wine_loader")/wineserver" -k 2>/dev/null || true; }
start_wine_session() {
  stop_wine
  run_windows wineboot -i </dev/null >/dev/null 2>&1 || fail "the Wine prefix could not be made"
  eval "x_session_$(declare -f cleanup)"
  cleanup() { stop_wine; x_session_cleanup; }
}

# A failure leaves a screenshot of the whole screen beside the others, dialogs included.
eval "x_session_$(declare -f fail)"
fail() {
  [[ -z "${shots:-}" ]] || timeout 10 import -window root "$shots/win32-failure.png" 2>/dev/null || true
  x_session_fail "$@"
}
# Wine on a loaded machine takes seconds where the Linux window takes a blink.
wait_shown() { wait_for 30 "no window [$1] appeared" shown "$1"; }
wait_gone() { wait_for 30 "the window [$1] did not go" gone "$1"; }
wait_file() { wait_for 30 "$1 was not saved" test -s "$1"; }

# The error box draws in Wine's Tahoma, which has no Japanese letters; Windows links a Japanese
# font to it for them, and so does the prefix here, with the installed IPA P Gothic.
link_japanese_font() {
  run_windows reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
    /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic' /f >/dev/null 2>&1 || fail "the Japanese font could not be linked"
}

launch_orvane() {  # starts the program in the working folder and waits for its window
  run_windows "$orvane" >>"$work/orvane.log" 2>&1 &
  orvane_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Orvane ver 1.7a$" | head -n1) ||
    fail "the window did not appear"
}
focus_window() {
  timeout 5 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
}
# Wine takes X key events one by one; typing faster than it reads loses none, but a slow machine
# lets a dialog come up in the middle of a line. Lines are therefore typed in full only where no
# dialog can open.
wine_type() {
  timeout 30 xdotool type --delay 30 "$1"
}
type_line() {
  wine_type "$1"
  timeout 5 xdotool key Return
}
menu() {  # Alt with the menu's access key, then the items' access keys
  timeout 5 xdotool key "alt+$1" "${@:2}"
}
# Ending the program saves the settings in the registry, which Wine takes its time over.
EXIT_WAIT_TENTHS=300

# The settings key and its sections as reg query lists them, line ends as it writes them.
registry_settings() {
  run_windows reg query "$settings_key" /s 2>>"$work/reg.log"
}
remove_registry_settings() {
  run_windows reg delete "$settings_key" /f >/dev/null 2>&1 || true
  ! run_windows reg query "$settings_key" >/dev/null 2>&1 || fail "the settings key is there before the first start"
}
