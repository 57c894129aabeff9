#!/usr/bin/env bash
# orvane-cli on a real terminal: tmux runs it, send-keys types, capture-pane reads the screen.
# Up and Down step through the lines as the window's history does, Tab completes commands, unit
# and category names without regard to case, Ctrl-C drops the line being typed, and the history
# is there again in the next run. The keys that terminals send as escape sequences edit the line
# or type nothing, with TERM set to each common terminal; blank lines are skipped.
# Usage: terminal_test.sh ORVANE_CLI UNIT_DAT
# Exit status 77 (skipped) when tmux is missing.
set -euo pipefail
cli=$(realpath "$1") table=$(realpath "$2")
command -v tmux >/dev/null || { echo "skipped: tmux is not installed"; exit 77; }

work=$(mktemp -d)
# Each session gets a server of its own: a server whose last session was just killed may still
# take a new client's connection as it exits.
sessions=0
socket="$work/tmux.0.socket"
cleanup() {
  for s in "$work"/tmux.*.socket; do tmux -S "$s" kill-server 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*"; echo "--- screen:"; screen; failed=1; }

export HOME="$work/home" XDG_DATA_HOME="$work/data" LC_ALL=C.UTF-8
mkdir -p "$HOME"
screen() { tmux -S "$socket" capture-pane -p -t orvane; }
prompt_line() { screen | grep '^>' | tail -n1 | sed 's/ *$//'; }
keys() { tmux -S "$socket" send-keys -t orvane "$@"; }
# Waits until the screen's last prompt line reads as expected (the terminal redraws on its own;
# the screen keeps no blanks at the end of a line).
expect_prompt() {
  local expected
  expected=$(sed 's/ *$//' <<<"> $1")
  for _ in $(seq 50); do [[ "$(prompt_line)" == "$expected" ]] && return 0; sleep 0.1; done
  fail "the line reads [$(prompt_line)], expected [$expected]"
}
expect_screen() {  # expect_screen TEXT: a whole line of the screen
  for _ in $(seq 50); do grep -qxF -- "$1" <<<"$(screen)" && return 0; sleep 0.1; done
  fail "the screen lacks [$1]"
}
# new_session COMMAND: a detached session running COMMAND. On a loaded machine a new server has
# been seen to exit before it answered; a second try with tmux's own logs says why if it fails.
new_session() {
  local error
  sessions=$((sessions + 1))
  socket="$work/tmux.$sessions.socket"
  error=$(tmux -S "$socket" -f /dev/null new-session -d -s orvane -x 100 -y 40 -c "$work" "$1" 2>&1) && return 0
  echo "tmux did not start a session ($error); trying again with its logs in $work/logs"
  mkdir -p "$work/logs"
  (cd "$work/logs" && tmux -vv -S "$socket" -f /dev/null new-session -d -s orvane -x 100 -y 40 -c "$work" "$1") && return 0
  tail -n 20 "$work"/logs/*
  exit 1
}
# start [TABLE]: the shell that runs orvane-cli outlives a Ctrl-C, as an interactive one does.
start() {
  new_session "trap : INT; '$cli' -q -u '${1:-$table}'; echo status=\$?; sleep 60"
  expect_prompt ""
}
expect_no_line() {  # expect_no_line REGEX: no line of the screen matches
  if grep -qE -- "$1" <<<"$(screen)"; then fail "the screen has a line like [$1]"; fi
}

start
keys "10 km to m" Enter
expect_screen "10.0000 km = 10000.0000 m"
keys "1 ft in" Enter
expect_screen "1.0000 ft = 12.0000 in"
expect_prompt ""
# The window's history: Up gives the newest, then older ones, and stays on the oldest; Down
# past the newest leaves the line as it is.
keys Up;   expect_prompt "1 ft in"
keys Up;   expect_prompt "10 km to m"
keys Up;   expect_prompt "10 km to m"
keys Down; expect_prompt "1 ft in"
keys Down; expect_prompt "1 ft in"
keys C-u
# Tab completes a unique name with a space after it, a shared beginning, and lists the rest.
keys "unit Le" Tab;    expect_prompt "unit Length "
keys C-u "2 l" Tab;    expect_prompt "2 lb "
keys C-u "ex" Tab;     expect_prompt "exit "
keys C-u "1 k" Tab Tab
expect_prompt "1 k"
grep -q "^kg  *km *$" <<<"$(screen)" || fail "Tab Tab does not list kg and km"
keys C-u "3 mi to f" Tab Enter
expect_screen "3.0000 mi = 15840.0000 ft"
# Without regard to case; after a from-unit only the units of its category, with to and si.
keys C-u "unit ti" Tab; expect_prompt "unit Time "
keys C-u "2 LB t" Tab;  expect_prompt "2 LB t"
keys C-u "2 Lb" Tab;    expect_prompt "2 lb "
keys C-u "1 km " Tab
expect_screen "cm       ft       in       km       m        mi       nothing  si       to"
keys C-u "1 kg " Tab
expect_screen "g   kg  lb  si  to"
# Every command keyword, from its shortest unique beginning.
for keyword in clear close exit find help hold save unit; do
  prefix=${keyword:0:2}
  [[ $keyword == cl* ]] && prefix=${keyword:0:3}
  keys C-u "$prefix" Tab; expect_prompt "$keyword "
done
keys C-u
# Ctrl-C drops the line, which stays on the screen with ^C after it, also with the cursor
# within it; Ctrl-D on a line that is not empty does not end the program. (The terminal drops
# keys not yet read when Ctrl-C comes, so each waits until the line shows.)
keys "10 km to"; expect_prompt "10 km to"
keys C-c; expect_prompt ""
expect_screen "> 10 km to^C"
keys "2 km t" Left Left; sleep 0.2; expect_prompt "2 km t"
keys C-c; expect_prompt ""
expect_screen "> 2 km t^C"
keys C-c; expect_prompt ""
expect_screen "> ^C"
keys "1 ft" C-d " in" Enter
expect_screen "1.0000 ft = 12.0000 in"
keys "exit" Enter
expect_screen "status=0"
tmux -S "$socket" kill-session -t orvane

# The next run starts with the lines of this one, and no line dropped by Ctrl-C. Ctrl-D on an
# empty line ends it.
start
keys Up; expect_prompt "exit"
keys Up; expect_prompt "1 ft in"
keys Up; expect_prompt "3 mi to ft"
[[ "$(stat -c %a "$XDG_DATA_HOME/orvane/history")" == 600 ]] || fail "the history file is open to others"
# A FIFO that takes the history's place meanwhile: the next line is answered at once and is not
# kept, and one line says why.
rm "$XDG_DATA_HOME/orvane/history"
mkfifo "$XDG_DATA_HOME/orvane/history"
keys C-u "4 km m" Enter
expect_screen "4.0000 km = 4000.0000 m"
grep -qxF "Orvane: the history is not kept: cannot write $XDG_DATA_HOME/orvane/history: Not a regular file." \
  <<<"$(tmux -S "$socket" capture-pane -p -J -t orvane)" || fail "no line says why the history is not kept"
keys C-d
expect_screen "status=1"
tmux -S "$socket" kill-session -t orvane
rm "$XDG_DATA_HOME/orvane/history"

# A list longer than the screen is shown only when asked for, as bash asks.
seq 1000 | awk '{ print "Length", ($1 % 2 ? "odd" : "even") $1, $1 }' >"$work/long.dat"
start "$work/long.dat"
keys "1 " Tab
expect_screen "Display all 1000 possibilities? (y or n)"
keys n; expect_prompt "1"
expect_no_line "odd999"
keys Tab; expect_screen "Display all 1000 possibilities? (y or n)"
keys y; expect_prompt "1"
grep -qE "(^| )odd999$" <<<"$(screen)" || fail "y does not list the units"
keys C-u "1 odd29" Tab  # six names fit on the screen
expect_screen "odd29   odd291  odd293  odd295  odd297  odd299"
keys C-u "exit" Enter
expect_screen "status=0"
tmux -S "$socket" kill-session -t orvane

# With the transcript going to a file, the line being typed shows on standard error: the file
# holds the transcript alone.
new_session "'$cli' -q -u '$table' > '$work/transcript'; echo status=\$?; sleep 60"
expect_prompt ""
keys "10 km m" Enter "exit" Enter
expect_screen "status=0"
[[ "$(cat -A "$work/transcript")" == $'10.0000 km = 10000.0000 m$\n$\n$' ]] ||
  fail "the transcript file holds [$(cat -A "$work/transcript")]"

tmux -S "$socket" kill-session -t orvane

# A FIFO in place of the history: one error line, at once, and editing goes on with the lines of
# this run only; the exit status says that something failed.
rm -f "$XDG_DATA_HOME/orvane/history"
mkfifo "$XDG_DATA_HOME/orvane/history"
start
joined_screen() { tmux -S "$socket" capture-pane -p -J -t orvane; }
grep -qxF "Orvane: the history is not kept: cannot read $XDG_DATA_HOME/orvane/history: Not a regular file." \
  <<<"$(joined_screen)" || fail "no line says why the history is not kept"
keys "10 km m" Enter
expect_screen "10.0000 km = 10000.0000 m"
keys Up; expect_prompt "10 km m"
keys C-u "exit" Enter
expect_screen "status=1"
[[ -p "$XDG_DATA_HOME/orvane/history" ]] || fail "the FIFO was replaced"
tmux -S "$socket" kill-session -t orvane

# Unit names that hold control characters are listed as the line shows them (^[ for ESC): a
# name holding ESC [2J does not clear the screen. A name that is no character of the locale
# (under LC_ALL=C) is listed by its bytes, and the word typed stays as it was.
printf 'Length esc\033[2Jm 1\nLength bel\007m 2\nLength bs\010m 3\nMass A\303\251 1\n' >"$work/controls.dat"
rm -f "$XDG_DATA_HOME/orvane/history"
sessions=$((sessions + 1))
socket="$work/tmux.$sessions.socket"
new_session "LC_ALL=C '$cli' -q -u '$work/controls.dat'; echo status=\$?; sleep 60"
expect_prompt ""
keys "unit" Enter
expect_screen "Length, Mass"
keys "1 " Tab
expect_screen 'A\303\251  bel^Gm     bs^Hm      esc^[[2Jm'
expect_screen "Length, Mass"
keys C-u "1 a" Tab
expect_screen 'A\303\251'
expect_prompt "1 a"
keys C-u "exit" Enter
expect_screen "status=0"
tmux -S "$socket" kill-session -t orvane

# Root with a data folder that another user may write (sudo -E, a shared home): links that they
# plant (setpriv plays them) lead to a file of root's. Up offers none of its lines, no line typed
# is added to it, and a save through such a link fails the same way.
if [[ $(id -u) == 0 ]] && command -v setpriv >/dev/null; then
  shared="$work/shared"
  mkdir -p "$shared/orvane"
  chown -R 65534:65534 "$shared"
  chmod 755 "$work"
  echo "a line of root's" >"$work/roots-file"
  as_other() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
  as_other ln -s "$work/roots-file" "$shared/orvane/history"
  as_other ln -s "$work/roots-file" "$shared/notes.txt"
  sessions=$((sessions + 1))
  socket="$work/tmux.$sessions.socket"
  new_session "XDG_DATA_HOME='$shared' '$cli' -q -u '$table'; echo status=\$?; sleep 60"
  expect_prompt ""
  keys Up x; expect_prompt "x"
  grep -qxF "Orvane: the history is not kept: cannot read $shared/orvane/history: Permission denied." \
    <<<"$(joined_screen)" || fail "no line says why the history is not kept"
  keys C-u "10 km m" Enter
  expect_screen "10.0000 km = 10000.0000 m"
  keys "save $shared/notes" Enter
  for _ in $(seq 50); do grep -qF "Cannot create file" <<<"$(joined_screen)" && break; sleep 0.1; done
  grep -qxF "Orvane: Cannot create file \"$shared/notes.txt\". Permission denied." <<<"$(joined_screen)" ||
    fail "the save through the planted link did not fail as it must"
  keys "exit" Enter
  expect_screen "status=1"
  [[ $(cat "$work/roots-file") == "a line of root's" ]] || fail "root's file was changed: $(cat "$work/roots-file")"
  tmux -S "$socket" kill-session -t orvane
else
  echo "skipped: links planted by another user need root and setpriv"
fi

# Home, End, Left, Delete and Ctrl+Left and Right edit the line, and Insert, Page Up and Down,
# F1, F5 and F12 type nothing, as each common terminal sends them (the bytes, whatever tmux
# would send), with TERM set to it. (libedit typed the "~" of each sequence it had no binding
# for.) A blank line is skipped, printing nothing and kept in no history; a tab typed (Ctrl-V
# Tab) counts as a space.
rm -f "$XDG_DATA_HOME/orvane/history"
raw() { tmux -S "$socket" send-keys -t orvane -H $(printf '%b' "$1" | od -An -tx1); }
while read -r term home end left delete word_left word_right others; do
  new_session "TERM=$term '$cli' -q -u '$table'; echo status=\$?; sleep 60"
  expect_prompt ""
  keys "0 km m"; raw "$home"; keys "1"; raw "$end"; keys "x"; raw "$left"; raw "$delete"
  expect_prompt "10 km m"
  raw "${others// /}"
  raw "$word_left"; keys "c"; raw "$word_right"; keys "  "
  expect_prompt "10 km cm  "
  keys Enter
  expect_screen "10.0000 km = 1000000.0000 cm"
  keys "1" C-v Tab "km" C-v Tab "m" Enter
  expect_screen "1.0000 km = 1000.0000 m"
  keys "   " Enter "exit" Enter
  expect_screen "status=0"
  [[ "$(screen | sed 's/ *$//' | grep -A1 -x '>')" == $'>\n> exit' ]] || fail "a blank line printed something"
  tmux -S "$socket" kill-session -t orvane
done <<'KEYS'
xterm  \e[H  \e[F  \e[D  \e[3~ \e[1;5D \e[1;5C \e[2~ \e[5~ \e[6~ \eOP \e[15~ \e[24~ \e[1;2P \e[Z
screen \e[1~ \e[4~ \eOD  \e[3~ \e[1;5D \e[1;5C \e[2~ \e[5~ \e[6~ \eOP \e[15~ \e[24~
linux  \e[1~ \e[4~ \e[D  \e[3~ \e[D    \e[C    \e[2~ \e[5~ \e[6~ \e[[A \e[[E \e[24~
rxvt   \e[7~ \e[8~ \e[D  \e[3~ \eOd    \eOc    \e[2~ \e[5~ \e[6~ \e[11~ \e[15~ \e[24~ \e[23~
KEYS
[[ "$(tail -n 3 "$XDG_DATA_HOME/orvane/history")" == $'10 km cm  \n1\tkm\tm\nexit' ]] ||
  fail "the history ends [$(tail -n 3 "$XDG_DATA_HOME/orvane/history" | cat -A)]"

exit $failed
