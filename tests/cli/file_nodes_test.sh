#!/usr/bin/env bash
# orvane-cli with files that are no regular files, and under a file size limit: it must not
# wait, must not grow, must not replace a device, and must go on after a failed save. Every
# node is made here, in a folder of this test's own; a device node only where that is allowed.
set -euo pipefail
cli=$1 fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
fail() { echo "$*"; failed=1; }

open_error=$'unit.dat file open error.\nexit application and check unit.dat file.'
mkfifo fifo.dat
nodes=(fifo.dat)
mknod zero.dat c 1 5 2>/dev/null && nodes+=(zero.dat)
for node in "${nodes[@]}"; do
  # A bound on memory, should the table be read after all; the sanitizers need more room.
  # No table could be opened: status 1, and standard error names the file and why.
  status=0
  out=$( ([[ -n ${ORVANE_SANITIZED:-} ]] || ulimit -v 1000000; timeout 10 "$cli" -q -u "$node" < /dev/null) 2> err) ||
    status=$?
  [[ $status == 1 ]] || fail "-u $node: status $status"
  [[ $out == "$open_error" ]] || fail "-u $node printed: $out"
  [[ $(cat err) == "Orvane: cannot open $node: Not a regular file." ]] || fail "-u $node, standard error: $(cat err)"
done

# A table larger than the loader reads: a sparse 100 GB file, and a file of the kernel's that
# tells no size and reads for terabytes. Under a memory limit neither may end the program.
truncate -s 100G huge.dat
for table in huge.dat /proc/self/pagemap; do
  status=0
  out=$( ([[ -n ${ORVANE_SANITIZED:-} ]] || ulimit -v 1000000; timeout 10 "$cli" -q -u "$table" < /dev/null) 2> err) ||
    status=$?
  [[ $status == 1 && $out == "$open_error" ]] || fail "-u $table: status $status, printed: $out"
  [[ $(cat err) == "Orvane: cannot open $table: The file is larger than Orvane reads." ]] ||
    fail "-u $table, standard error: $(cat err)"
done

# A skipped record of 50 MB is reported by its start, and the report says where it was cut.
{ printf 'Length m 1\nLength big '; head -c 50000000 /dev/zero | tr '\0' 7; printf 'x\n'; } > long.dat
out=$( ([[ -n ${ORVANE_SANITIZED:-} ]] || ulimit -v 1000000; "$cli" -q -u long.dat -e "1 m") 2>&1) ||
  fail "-u long.dat: status $?"
expected="unit.dat line 2: [Length big $(printf '7%.0s' $(seq 89))...] is skipped (cut after 100 of 50000012 bytes)."
[[ $(head -1 <<<"$out") == "$expected" ]] || fail "long record: $(head -c 300 <<<"$out")"

# A save through a link to a device node leaves the node as it was.
if mknod null c 1 3 2>/dev/null; then
  ln -s "$work/null" n.txt
  status=0
  printf '1 km m\nsave n\n2 km m\n' | "$cli" -q -u "$fixture" > out 2> err || status=$?
  [[ -c null && -L n.txt ]] || fail "the device or the link was replaced: $(ls -l)"
  [[ $status == 1 ]] || fail "save to a device: status $status"
  [[ $(cat err) == 'Orvane: Cannot create file "n.txt". Not a regular file.' ]] || fail "stderr: $(cat err)"
  grep -q '^2.0000 km' out || fail "the line after the failed save did not run"
fi

# Beyond the file size limit a save fails like on a full disk; nothing is left behind. The
# transcript goes through a pipe, which the limit does not touch.
mkdir limited
{ for i in $(seq 200); do echo "$i km m"; done; echo "save big"; echo "3 km m"; } |
  (cd limited && ulimit -f 4 && { "$cli" -q -u "$fixture" 2> ../err || echo $? > ../status; }) | cat > out
status=$(cat status 2>/dev/null || echo 0)
[[ $status == 1 ]] || fail "under a file size limit: status $status"
[[ $(cat err) == 'Orvane: Cannot create file "big.txt". File too large.' ]] || fail "stderr: $(cat err)"
[[ -z $(ls -A limited) ]] || fail "left behind: $(ls -A limited)"
tail -2 out | grep -q '^3.0000 km' || fail "the line after the failed save did not run"
exit $failed
