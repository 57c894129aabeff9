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
