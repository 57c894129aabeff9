#!/usr/bin/env bash
# Figures of Orvane.exe under Wine, on a private Xvfb server: the program's size, its start to
# the first paint beside a minimal Win32 window in the same run, and the time and memory of
# transcripts of several lengths (ORVANE_BENCH_LINES, default 1000 4000; each line takes
# tens of milliseconds under Wine), and an Enter without and with a screen reader attached (the
# reader check's client, in a process of its own). Prints figures; asserts nothing.
# Usage: bench/win32_bench.sh [BUILD_FOLDER]   (default: build-windows, made by scripts/windows-test.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build-windows}")
cmake --build "$build" --target Orvane minimal_window win32_startup_bench win32_transcript_bench win32_reader_bench \
  win32_reader_client -j2 >/dev/null

exe=$build/win32/Orvane.exe
stripped=$(mktemp)
x86_64-w64-mingw32-strip -o "$stripped" "$exe"
printf 'Orvane.exe: %d bytes as built (with debug information), %d bytes stripped as shipped\n' \
  "$(stat -c %s "$exe")" "$(stat -c %s "$stripped")"
rm -f "$stripped"

work=$(mktemp -d)
xvfb_pid=""
trap '[[ -z "$xvfb_pid" ]] || kill "$xvfb_pid"; rm -rf "$work"' EXIT
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec {display_fd}>&-
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

run=$build/wine-run.sh
"$run" "$build/bench/win32/win32_startup_bench.exe" 7 "$exe" \
  "$build/bench/win32/minimal_window.exe"
# The edit control's time a line grows with the transcript: the sizes show how.
for lines in ${ORVANE_BENCH_LINES:-1000 4000}; do
  (cd "$build/win32" && "$run" "$build/bench/win32/win32_transcript_bench.exe" "$lines")
done

# The reader comes once the first half is measured, and stays until the bench ends.
(cd "$build/win32" && "$run" "$build/bench/win32/win32_reader_bench.exe" >"$work/reader_bench.txt" 2>&1) &
bench_pid=$!
for _ in $(seq 1200); do grep -q "waiting for a reader" "$work/reader_bench.txt" && break; sleep 0.1; done
{
  echo attach
  while kill -0 "$bench_pid" 2>/dev/null; do sleep 0.2; done
  echo quit
} | "$run" "$build/tests/win32/win32_reader_client.exe" >"$work/reader_client.txt" 2>/dev/null
wait "$bench_pid" || true
grep -v "waiting for a reader" "$work/reader_bench.txt"
