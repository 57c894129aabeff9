#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it. In a Wine prefix of its own: installs the
# MSI with msiexec, checks the installed files, the Start menu entry and the user's folder, runs
# orvane-cli from the install folder and, when the installer has it, the window from the Start
# menu entry (a conversion, "save", "exit"); then uninstalls and checks that everything installed
# is gone while the user's folder and the window's settings are as the run left them. The
# installer holds the dialogs of a double-click; with the window, it is installed once more
# through them, as a user does: Install, and Finish.
# Usage: msi_test.sh MSI SOURCE_FOLDER WORK_FOLDER window|no-window
set -euo pipefail
msi=$(realpath "$1") source=$2 work=$3 with_window=$4
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver

export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=""
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  if [[ -n "$xvfb_pid" ]] && command -v import >/dev/null; then
    import -display "$DISPLAY" -window root "$work/failed.png" && echo "the screen: $work/failed.png" >&2
  fi
  exit 1
}
# Runs COMMAND every tenth of a second until it succeeds, for SECONDS at the most.
wait_for() {  # SECONDS MESSAGE COMMAND...
  local deadline=$((SECONDS + $1)) message=$2
  shift 2
  until "$@"; do
    ((SECONDS < deadline)) || fail "$message"
    sleep 0.1
  done
}
run() { "$wine" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
settings() { run reg query 'HKCU\Software\Bremwald\Orvane' /s; }
settings_saved() { settings | grep -q "UNIT2    REG_SZ    m"; }
window_gone() { ! xdotool search --onlyvisible --name "^Orvane ver" >/dev/null; }

# A fresh prefix, without Mono and Gecko, which nothing here needs.
rm -rf "$work"
mkdir -p "$work"
"$wine" wineboot -i </dev/null >/dev/null 2>&1
appdata=$(run cmd /c echo %APPDATA%)
localappdata=$(run cmd /c echo %LOCALAPPDATA%)
programs=$(unix_path "$localappdata\\Programs\\Orvane")
user_folder=$(unix_path "$appdata\\orvane")
shortcut=$(unix_path "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Orvane.lnk")

echo "== the dialogs a double-click shows (msiexec /qn shows none)"
tables=$(msiinfo tables "$msi" | tr -d '\r')
for table in Dialog Control ControlEvent ControlCondition EventMapping TextStyle; do
  grep -qx "$table" <<<"$tables" || fail "the installer has no $table table"
done
dialogs=$(msiinfo export "$msi" Dialog | tr -d '\r' | cut -f1)
ui_sequence=$(msiinfo export "$msi" InstallUISequence | tr -d '\r' | cut -f1)
for dialog in WelcomeDlg RemoveDlg ProgressDlg ExitDlg UserExitDlg FatalErrorDlg; do
  grep -qx "$dialog" <<<"$dialogs" || fail "the installer has no dialog $dialog"
  grep -qx "$dialog" <<<"$ui_sequence" || fail "the installer never shows $dialog"
done
msiinfo export "$msi" Property | tr -d '\r' | grep -qx $'ErrorDialog\tErrorDlg' || fail "no dialog shows errors"

echo "== install"
"$wine" msiexec /i "$(windows_path "$msi")" /qn </dev/null || fail "msiexec /i ended with status $?"
expected=(Orvane.hlp orvane-cli.exe unit.dat units.md)
[[ $with_window == window ]] && expected=(Orvane.exe "${expected[@]}")
[[ "$(cd "$programs" && ls | sort | tr '\n' ' ')" == "$(printf '%s\n' "${expected[@]}" | sort | tr '\n' ' ')" ]] ||
  fail "the install folder holds $(ls "$programs" | tr '\n' ' '), not ${expected[*]}"
cmp "$source/data/unit.dat" "$programs/unit.dat"
cmp "$source/data/Orvane.hlp" "$programs/Orvane.hlp"
cmp "$source/docs/units.md" "$programs/units.md"
[[ -d "$user_folder" && -z "$(ls -A "$user_folder")" ]] || fail "no empty user folder $user_folder"
if [[ $with_window == window ]]; then
  # The entry starts the installed window in the user's folder.
  [[ -f "$shortcut" ]] || fail "no Start menu entry"
  # A shell link holds its paths in 8-bit and in UTF-16 texts.
  link_texts=$(strings -a "$shortcut"; strings -a -el "$shortcut")
  grep -qxF "$localappdata\\Programs\\Orvane\\Orvane.exe" <<<"$link_texts" || fail "the entry does not start Orvane.exe"
  grep -qF "$appdata\\orvane" <<<"$link_texts" || fail "the entry does not start in the user's folder"
fi
product=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" { print $2 }')
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
run reg query "$uninstall_key" /v DisplayName | grep -q "Orvane" || fail "Orvane is not among the installed programs"

echo "== orvane-cli from the install folder, with the installed table"
mkdir -p "$work/elsewhere"
out=$(cd "$work/elsewhere" && "$wine" "$programs/orvane-cli.exe" -q -e "10 km to m" -e "unit Mass" </dev/null | tr -d '\r')
[[ "$(head -n1 <<<"$out")" == "10.0000 km = 10000.0000 m" ]] || fail "orvane-cli printed: $out"
grep -q "lb" <<<"$out" || fail "the installed table has no Mass units: $out"

if [[ $with_window == window ]]; then
  echo "== the window from the Start menu entry"
  command -v Xvfb >/dev/null && command -v xdotool >/dev/null || fail "Xvfb and xdotool are needed"
  exec {display_fd}>"$work/display"
  Xvfb -displayfd "$display_fd" -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {display_fd}>&-
  wait_for 10 "Xvfb did not start" test -s "$work/display"
  export DISPLAY=":$(head -n1 "$work/display")"
  # The install started Wine's desktop process without a screen, and every window of that
  # session would go there: a new session starts on this one.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  "$wine" start "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Orvane.lnk" </dev/null >/dev/null 2>&1
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Orvane ver" | head -n1) ||
    fail "the window did not appear"
  timeout 5 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
  for line in "10 km to m" "save installed"; do
    timeout 20 xdotool type --delay 20 "$line"
    timeout 5 xdotool key Return
  done
  # "save" proposes the name in the working folder, the user's folder; Enter takes it.
  dialog=$(timeout 30 xdotool search --sync --onlyvisible --name "^Save As$" | head -n1) || fail "no Save As dialog"
  timeout 5 xdotool windowfocus --sync "$dialog" || fail "the dialog did not take the focus"
  timeout 5 xdotool key Return
  wait_for 20 "no transcript saved in the user's folder" grep -qs "10.0000 km = 10000.0000 m" "$user_folder/installed.txt"
  timeout 5 xdotool windowfocus --sync "$window" || fail "the window did not take the focus back"
  timeout 20 xdotool type --delay 20 "exit"
  timeout 5 xdotool key Return
  wait_for 20 "the window did not close" window_gone
  wait_for 20 "the window saved no settings" settings_saved
else
  # Settings as the window would have left them, for the uninstall to keep.
  run reg add 'HKCU\Software\Bremwald\Orvane\STATE' /v UNIT2 /t REG_SZ /d m /f >/dev/null
  echo "a transcript" >"$user_folder/installed.txt"
fi
settings_before=$(settings)
[[ -n "$settings_before" ]] || fail "no settings to keep"

echo "== uninstall"
"$wine" msiexec /x "$(windows_path "$msi")" /qn </dev/null || fail "msiexec /x ended with status $?"
[[ ! -e "$programs" ]] || fail "the install folder is left: $(ls -A "$programs" | tr '\n' ' ')"
[[ ! -e "$shortcut" ]] || fail "the Start menu entry is left"
! run reg query "$uninstall_key" >/dev/null 2>&1 || fail "Orvane is still among the installed programs"
! run reg query 'HKCU\Software\Bremwald\Orvane Setup' >/dev/null 2>&1 || fail "the installer's key is left"
[[ -f "$user_folder/installed.txt" ]] || fail "the user's folder lost the saved transcript"
[[ "$(settings)" == "$settings_before" ]] || fail "the settings changed: $(settings)"

if [[ $with_window == window ]]; then
  echo "== install through the dialogs"
  setup_windows() { xdotool search --onlyvisible --name "^Orvane Setup$" 2>/dev/null || true; }
  "$wine" msiexec /i "$(windows_path "$msi")" </dev/null >/dev/null 2>&1 &
  msiexec_pid=$!
  welcome=$(timeout 60 xdotool search --sync --onlyvisible --name "^Orvane Setup$" | head -n1) ||
    fail "no Setup dialog appeared"
  timeout 5 xdotool windowfocus --sync "$welcome" || fail "the Setup dialog did not take the focus"
  import -window "$welcome" "$work/setup-install.png"
  timeout 5 xdotool key Return  # Install, the default button
  # The progress dialog comes and goes while the installer works; the finish dialog is the one
  # shown once Orvane is installed.
  seen=$welcome
  installed() {
    seen+=" $(setup_windows | tr '\n' ' ')"
    run reg query "$uninstall_key" /v DisplayName 2>/dev/null | grep -q Orvane && [[ -f "$programs/Orvane.exe" ]]
  }
  wait_for 60 "the dialogs did not install Orvane" installed
  finish_shown() {
    local id
    for id in $(setup_windows); do [[ " $seen " == *" $id "* ]] || { finish=$id; return 0; }; done
    return 1
  }
  wait_for 60 "no dialog says Setup has finished" finish_shown
  timeout 5 xdotool windowfocus --sync "$finish" || fail "the finish dialog did not take the focus"
  import -window "$finish" "$work/setup-finished.png"
  timeout 5 xdotool key Return  # Finish
  msiexec_ended() { ! kill -0 "$msiexec_pid" 2>/dev/null; }
  wait_for 60 "msiexec did not end after Finish" msiexec_ended
  status=0
  wait "$msiexec_pid" || status=$?
  [[ $status == 0 ]] || fail "msiexec with its dialogs ended with status $status"
  [[ -f "$shortcut" ]] || fail "the dialogs installed no Start menu entry"
fi
echo "installed, ran and uninstalled cleanly"
