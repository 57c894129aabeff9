# Shared by the real-window checks, to be sourced: a private Xvfb server, a home and settings
# folder of their own, and the steps a person takes at the window (start it, type a line, use
# a menu by its access keys, wait for a window, end it with "exit").
# Expects $orvane (the program) to be set; XVFB_SCREEN may give the screen's size and depth.
# Leaves the run's folder in $work/run and the settings file's path in $settings.
# Exit status 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing, or one of the
# further tools a check names in X_SESSION_TOOLS.

for tool in Xvfb xdotool import ${X_SESSION_TOOLS:-}; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh --window-check)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid="" orvane_pid=""
cleanup() {
  [[ -n "$orvane_pid" ]] && kill "$orvane_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do echo "--- $log" >&2; cat "$log" >&2; done
  exit 1
}

# A settings folder and home of our own, so that nothing of the user's is read or written.
mkdir -p "$work/home" "$work/config" "$work/runtime" "$work/run"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Xvfb picks a free display number itself and writes it to the descriptor we give it. It keeps
# its resources (xrdb) when the last client goes (-noreset), so a check can set them beforehand.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 "${XVFB_SCREEN:-480x360x24}" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {display_fd}>&-
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

settings="$XDG_CONFIG_HOME/Bremwald/Orvane.conf"

window="" orvane_pid=""
launch_orvane() {  # starts the program and waits for its window, which stays where it opened
  "$orvane" >>"$work/orvane.log" 2>&1 &
  orvane_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Orvane ver 1.7a$" | head -n1) ||
    fail "the window did not appear"
}
start_orvane() {  # starts the program with its window at the top left corner, ready for keys
  launch_orvane
  timeout 5 xdotool windowmove --sync "$window" 0 0 || true
  focus_window
}
focus_window() {
  timeout 5 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
  sleep 0.3
}
type_line() {  # types a line as key presses and presses Enter
  timeout 20 xdotool type --delay 20 "$1"
  timeout 5 xdotool key Return
  sleep 0.2
}
menu() {  # Alt with the menu's access key, then the items' access keys, one by one
  timeout 5 xdotool key "alt+$1"
  shift
  for key in "$@"; do
    sleep 0.3
    timeout 5 xdotool key "$key"
  done
  sleep 0.3
}
# Runs COMMAND every tenth of a second until it succeeds, for SECONDS at the most; then fails
# with MESSAGE.
wait_for() {  # SECONDS MESSAGE COMMAND...
  local tenths=$(($1 * 10)) message=$2
  shift 2
  for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
  fail "$message"
}
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
gone() { ! shown "$1"; }
wait_shown() { wait_for 5 "no window [$1] appeared" shown "$1"; }
wait_gone() { wait_for 5 "the window [$1] did not go" gone "$1"; }
wait_file() { wait_for 10 "$1 was not saved" test -s "$1"; }
# Without a window manager the X server's focus shows which window takes the keys: a dialog
# that is shown but not yet focused would lose the keys typed at it to the window below.
focused() { [[ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" =~ $1 ]]; }
wait_focused() {
  for _ in $(seq 200); do focused "$1" && return 0; sleep 0.1; done
  fail "the window [$1] did not take the keys; [$(xdotool getwindowfocus getwindowname 2>&1)] has them"
}
exit_orvane() {  # [LINE]: "exit", or LINE, must end the program with status 0; "" presses Enter alone
  if [[ -n "${1-exit}" ]]; then type_line "${1-exit}"; else timeout 5 xdotool key Return; fi
  local status=""
  for _ in $(seq "${EXIT_WAIT_TENTHS:-100}"); do
    if ! kill -0 "$orvane_pid" 2>/dev/null; then
      wait "$orvane_pid" && status=0 || status=$?
      break
    fi
    sleep 0.1
  done
  [[ -n "$status" ]] || fail "exit did not end the program"
  orvane_pid=""
  [[ "$status" == 0 ]] || fail "the program ended with status $status"
}
expect_settings() {
  [[ -f "$settings" ]] || fail "no settings were saved"
  for expected in "$@"; do
    grep -qxE -- "$expected" "$settings" || fail "the settings lack [$expected]: $(cat "$settings")"
  done
}

pixel_runs() {  # FILE CROP: the runs of one colour along a line of pixels, "start length #RRGGBB" each
  # CROP is ImageMagick's geometry of a one-pixel column (1xH+X+0) or row (Wx1+0+Y).
  convert "$1" -crop "$2" +repage -depth 8 txt:- | awk '
    /^#/ { next }
    { split($1, at, /[,:]/); i = at[1] + at[2]
      for (f = 2; f <= NF; f++) if ($f ~ /^#[0-9A-Fa-f]+$/) { c = $f; break }
      if (c != colour) { if (colour != "") print start, i - start, colour; start = i; colour = c }
      last = i }
    END { if (colour != "") print start, last + 1 - start, colour }'
}

# Each colour of an area of a screenshot $work/SHOT.png with the number of its pixels, most
# frequent first: "count #RRGGBB".
colours() {  # SHOT AREA
  convert "$work/$1.png" -crop "$2" +repage -format %c histogram:info:- |
    sed -E 's/^ *([0-9]+):.*(#[0-9A-F]{6}).*/\1 \2/' | sort -rn
}
# Whether most of an area of a screenshot has the colour: AREA COLOUR SHOT.
has_background() {
  [[ "$(colours "$3" "$1" | head -n1 | cut -d' ' -f2)" == "$2" ]]
}
# Whether the text of an area is drawn in the colour, not only the blurred edges of its glyphs:
# AREA COLOUR SHOT.
has_text() {
  local count
  count=$(colours "$3" "$1" | awk -v colour="$2" '$2 == colour { print $1 }')
  ((${count:-0} >= 40))
}
