#!/usr/bin/env bash
# The settings saved with a full temporary folder, and into a full configuration folder: each a
# small tmpfs of this test's own, filled up. Needs root (to mount); skipped otherwise.
# Usage: full_folder_test.sh SETTINGS_WRITER
set -euo pipefail
writer=$1
work=$(mktemp -d)
cleanup() {
  umount "$work/tmp" "$work/config" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/tmp" "$work/config"
if ! mount -t tmpfs -o size=256k tmpfs "$work/tmp" 2>/dev/null ||
   ! mount -t tmpfs -o size=256k tmpfs "$work/config" 2>/dev/null; then
  echo "skipped: no tmpfs can be mounted here (needs root)"
  exit 77
fi
failed=0
fail() { echo "FAIL: $*"; failed=1; }
fill() { dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null || true; }

# A full TMPDIR plays no part: the copies stand beside the settings file.
fill "$work/tmp"
TMPDIR="$work/tmp" "$writer" "$work/home-config" 7 1 2>"$work/err" || fail "full TMPDIR: $(cat "$work/err")"
grep -q '^COM_FONT_NAME=writer 7$' "$work/home-config/Bremwald/Orvane.conf" || fail "full TMPDIR: not saved"

# A full configuration folder: the save fails, says why, and leaves the old file whole and
# nothing else beside it.
"$writer" "$work/config" 1 1 || fail "first save"
cp "$work/config/Bremwald/Orvane.conf" "$work/before"
fill "$work/config"
status=0
"$writer" "$work/config" 2 1 2>"$work/err" || status=$?
[[ $status == 1 ]] || fail "full folder: status $status"
# The reason is the system's where it is known, else the copy that could not be written.
grep -qF "The settings cannot be saved to $work/config/Bremwald/Orvane.conf: " "$work/err" &&
  grep -qE "No space left on device|copy .*cannot be written" "$work/err" || fail "full folder: $(cat "$work/err")"
cmp -s "$work/before" "$work/config/Bremwald/Orvane.conf" || fail "the old settings were changed"
[[ $(ls -A "$work/config/Bremwald") == Orvane.conf ]] || fail "left behind: $(ls -A "$work/config/Bremwald")"
exit $failed
