#!/usr/bin/env bash
# Reads the real Orvane window as a screen reader does. Under a private Xvfb server and a
# session bus of its own, on which the AT-SPI bus and its registry start when first asked for,
# it types conversions with xdotool (hold mode on between them) and a line left unfinished,
# then reads back through AT-SPI (atspi_read.py) the transcript's last line, the command line
# without its blinking mark, and the unit panels' names saying "held". Ends the program with "exit".
# Then starts it again under screen_reader_events.py, which records the AT-SPI events while it
# types and judges them by Orca's rules: what each command printed is spoken, the focus is on
# the command line from the start and after a menu or a dialog, a recalled line is heard, and
# the transcript's characters stand on screen.
# Usage: accessibility_check.sh ORVANE UNIT_DAT
# Exit status 77 (skipped) when Xvfb, xdotool, ImageMagick's import, dbus-daemon, the AT-SPI
# bus or python3's pyatspi is missing.
set -euo pipefail

orvane=$(realpath "$1")
unit_dat=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Debian's pyatspi is for Debian's own Python, whatever python3 comes first on the PATH.
python=/usr/bin/python3
if ! command -v dbus-daemon >/dev/null || [[ ! -f /usr/share/dbus-1/services/org.a11y.Bus.service ]] ||
  ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "skipped: dbus-daemon, at-spi2-core or python3-pyatspi is missing (scripts/install-deps.sh --window-check)"
  exit 77
fi

# shellcheck source=x_session.sh
source "$here/x_session.sh"
cp "$unit_dat" "$work/run/unit.dat"
cd "$work/run"

# The session bus starts with the X session's environment, which the AT-SPI bus launcher takes.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid" ||
  fail "the session bus did not start"
bus_pid=$(<"$work/bus.pid")
trap 'kill "$bus_pid" 2>/dev/null || true; cleanup' EXIT
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
# Qt otherwise waits for a screen reader to say that it runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_orvane
type_line "10 km to m"
type_line "hold"
type_line "3"
timeout 10 xdotool type --delay 20 "12 f"
sleep 0.3

timeout 20 "$python" "$here/atspi_read.py" >"$work/read.txt" 2>"$work/read.log" ||
  fail "AT-SPI could not read the window"
expect_read() {
  grep -qxF -- "$1" "$work/read.txt" || fail "AT-SPI read [$(tr '\n' ';' <"$work/read.txt")], not [$1]"
}
expect_read "last_line=3.0000 km = 3000.0000 m"
expect_read "command_line=12 f"
expect_read "from_unit=From unit: km, held"
expect_read "to_unit=To unit: m, held"

timeout 5 xdotool key --repeat 4 BackSpace
exit_orvane

# A second run heard as a screen reader hears it, from the start, without the first run's hold mode.
rm -f "$settings"
timeout 90 env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON "$python" "$here/screen_reader_events.py" "$orvane" >"$work/events.txt" 2>"$work/events.log" ||
  fail "a screen reader would not hear the window"
cat "$work/events.txt"
echo "accessibility check passed"
