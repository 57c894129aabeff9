#!/bin/bash
# Runs a libFuzzer program with the given options and inputs, its output kept in LOG.
# A run that passes prints its final figures; one that fails prints what its failure said,
# without the thousands of progress lines before it, which would otherwise hide the cause
# in a shortened test log.
#
# Usage: run_fuzz_target.sh LOG FUZZER ARGS...
set -u
log=$1
shift
"$@" >"$log" 2>&1
status=$?
if [ "$status" -eq 0 ]; then
  grep -E '^(Done|stat::)' "$log"
else
  echo "The fuzz run ended with status $status; its whole output is in $log. Its end:"
  grep -vE '^#[0-9]+|^	NEW_FUNC|^"' "$log" | tail -n 80
fi
exit "$status"
