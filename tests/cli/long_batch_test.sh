#!/usr/bin/env bash
# A batch whose transcript is larger than the memory orvane-cli may take (ulimit -v): what
# "save" needs is kept on disk, in a file without a name that nothing outlives, not even
# SIGKILL; memory that runs out all the same is an error line and exit status 1, never an abort,
# and a save never writes a transcript that lost lines.
set -euo pipefail
cli=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
fail() { echo "FAIL: $*"; failed=1; }
mkdir tmp
export TMPDIR="$work/tmp" LC_ALL=C.UTF-8
# 100,000 units: each "find x" prints a line of 790 KB.
awk 'BEGIN { for (i = 0; i < 100000; i++) print "Length", "x" i, i + 1 }' >units.dat
finds() { for _ in $(seq "$1"); do echo "find x"; done; }
# The limit leaves room for the table and one command, not for the transcript; the sanitizers
# reserve more address space than any such limit.
limited() { ([[ -n ${ORVANE_SANITIZED:-} ]] || ulimit -v 40000; exec "$cli" -q -u units.dat); }
# The saved file: the transcript printed before "save" (its last three lines), in CR LF.
same_as_printed() { head -n -3 "$1" | sed 's/$/\r/' | cmp -s - "$2"; }

# 60 finds, 47 MB of transcript, under a limit of 40 MB: all of it is saved.
status=0
{ finds 60; echo "save big"; } | limited >out 2>err || status=$?
[[ $status == 0 && ! -s err ]] || fail "a long batch: status $status, $(head -3 err)"
same_as_printed out big.txt || fail "big.txt is not the transcript printed"
[[ -z $(ls -A tmp) ]] || fail "the temporary folder holds $(ls -A tmp)"

# Killed in the middle, it leaves nothing: the transcript's file had no name.
mkfifo input
"$cli" -q -u units.dat <input >out 2>/dev/null &
pid=$!
exec 3>input
finds 5 >&3
for _ in $(seq 100); do (($(stat -c %s out) > 3000000)) && break; sleep 0.1; done
spool=$(find "/proc/$pid/fd" -lname "$TMPDIR/*(deleted)" | wc -l)
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
exec 3>&-
((spool == 1)) || fail "the transcript is not kept in a file without a name in TMPDIR ($spool)"
[[ -z $(ls -A tmp) ]] || fail "SIGKILL left $(ls -A tmp)"

# Without a temporary folder the transcript stays in memory, until memory runs out: each command
# then says so and the next one runs; a save writes only a transcript that lost no line.
if [[ -z ${ORVANE_SANITIZED:-} ]]; then
  status=0
  { finds 60; echo "save big2"; } | TMPDIR="$work/missing" limited >out 2>err || status=$?
  [[ $status == 1 ]] || fail "out of memory: status $status"
  grep -qxF "Orvane: there is not enough memory for this command." err || fail "out of memory: $(head -3 err)"
  [[ -z $(grep -vxF -e "Orvane: there is not enough memory for this command." \
    -e 'Orvane: Cannot create file "big2.txt". Cannot allocate memory.' err) ]] || fail "standard error: $(head -3 err)"
  if [[ -e big2.txt ]]; then
    same_as_printed out big2.txt || fail "big2.txt is not the transcript printed"
  else
    grep -qxF 'Orvane: Cannot create file "big2.txt". Cannot allocate memory.' err || fail "big2.txt: no file, no error"
  fi
  # A table larger than the memory left: an error line, not an abort.
  awk 'BEGIN { for (i = 0; i < 300000; i++) print "Length", "x" i, i + 1 }' >units.dat
  status=0
  echo "1 x1 x2" | limited >out 2>err || status=$?
  [[ $status == 1 && $(cat err) == "Orvane: there is not enough memory to go on." ]] ||
    fail "a table larger than memory: status $status, $(cat err)"
fi
exit $failed
