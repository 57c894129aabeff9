#!/usr/bin/env bash
# Blank lines and tabs, piped and given with -e alike: a line that is empty or holds only white
# space (space, tab, CR, VT, FF) is skipped without a word and is no refusal; a tab counts as a
# space, between words and around them.
# Usage: blank_lines_test.sh ORVANE_CLI UNIT_DAT
set -uo pipefail
cli=$1 table=$2
export LC_ALL=C.UTF-8
err=$(mktemp)
trap 'rm -f "$err"' EXIT
failed=0
answer=$'1.0000 km = 1000.0000 m\n'

# check LABEL EXPECTED_STDOUT ORVANE_CLI_ARGS... (standard input from $input)
check() {
  local label=$1 expected=$2 out
  shift 2
  out=$("$cli" -q -u "$table" "$@" <<<"$input" 2>"$err"; echo "status=$?")
  if [[ "$out" != "$expected"$'\nstatus=0' || -s "$err" ]]; then
    echo "FAIL: $label: stdout [$out], stderr [$(cat "$err")]"
    failed=1
  fi
}

input=$'\n \n\t\n\r\n \t\v\f\r\n1\tkm\tm\n\t1 km  m \t\n'
check "piped" "$answer"$'\n'"$answer"
input=""
check "-e" "$answer" -e "" -e "   " -e $'\t' -e $'\v\f\r' -e $'1\tkm\tm'
check "-e, terse" "1000.0000" -t -e " " -e $'1\tkm\tm' -e $'\t'
exit $failed
