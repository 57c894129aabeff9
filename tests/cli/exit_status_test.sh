#!/usr/bin/env bash
# orvane-cli's exit status tells a script whether every answer is there: each kind of refusal
# and each kind of error, run alone after a conversion that works, sets it to 1; lines that
# do what they ask leave it 0.
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C.UTF-8 HOME="$work/home" XDG_DATA_HOME="$work/data"
cat > table.dat <<'TABLE'
Length m 1
Length km 1000
Length nothing 0
Length endless 1e39
Length huge 3e38
Mass kg 1
Mass g 0.001
Width w 2
TABLE

failed=0
# check STATUS LINE...: the lines (one command each) after "1 km m", with the table above.
check() {
  local expected=$1 status=0
  shift
  printf '%s\n' '1 km m' "$@" | "$cli" -q -u table.dat > out 2> err || status=$?
  if [[ $status != "$expected" ]]; then
    printf 'status %s, expected %s, for:' "$status" "$expected"; printf ' [%s]' "$@"; echo
    sed 's/^/  stdout: /' out; sed 's/^/  stderr: /' err
    failed=1
  fi
}

# Commands that give their answer.
check 0 '10 km m'
check 0 '10 km'
check 0 'hold' '5' 'hold'
check 0 'hold km m' '7 km m' 'hold'
check 0 'unit' 'unit Mass' 'find K' 'help' 'clear' 'close'
check 0 'save out' 'save'
check 0 '1 endless m'
# Refusals: a line printed in place of the outcome.
check 1 'abc'                    # Command [abc] is not defined.
check 1 'hold' 'abc'             # value [abc] is not a number. (hold mode)
check 1 'abc km m'               # value [abc] is not a number.
check 1 '5'                      # Hold mode is off.
check 1 '5 zz'                   # unit1 [zz] is unknown.
check 1 '5 km zz'                # unit2 [zz] is unknown.
check 1 '5 km kg'                # the category lines
check 1 'hold km kg'             # the category lines, "Hold mode is not changed."
check 1 'unit Volume'            # Categorie [Volume] is not defined.
check 1 'find zz'                # no unit matches [zz].
check 1 'find'                   # find needs a text
# Refusals without a line: no base unit, two categories in hold mode.
check 1 '5 w'
check 1 'hold km m' '5 km kg'
# Errors.
check 1 '$10'                    # conversion error
check 1 '1 km nothing'           # division by zero
check 1 '0 m nothing'            # invalid operation
check 1 '2 huge m'               # overflow
check 1 'save'                   # no file name
check 1 'save nodir/x'           # a file that cannot be written
check 1 "$(head -c $(((1 << 20) + 1)) /dev/zero | tr '\0' 1)"  # a line over 1 MiB
# The refusal counts even when later commands succeed.
check 1 '5 zz' '10 km m'
# Hold unit is not defined: the toggle before any pair.
status=0
printf 'hold\n' | "$cli" -q -u table.dat > out 2> err || status=$?
[[ $status == 1 ]] || { echo "hold without a pair: status $status, expected 1"; failed=1; }

# No table at all: 1, and with -u FILE one line naming FILE and the reason on standard error.
status=0
printf '10 km m\n' | "$cli" -q -u no-such.dat > out 2> err || status=$?
[[ $status == 1 ]] || { echo "missing -u FILE: status $status, expected 1"; failed=1; }
if [[ "$(cat err)" != "Orvane: cannot open no-such.dat: No such file or directory." ]]; then
  echo "missing -u FILE, standard error:"; cat err; failed=1
fi
if [[ "$(head -2 out)" != $'unit.dat file open error.\nexit application and check unit.dat file.' ]]; then
  echo "missing -u FILE, standard output:"; cat out; failed=1
fi
status=0
(mkdir -p empty && cd empty && printf 'unit\n' | "$cli" -q > out 2> err) || status=$?
[[ $status == 1 ]] || { echo "no table found: status $status, expected 1"; failed=1; }
[[ ! -s empty/err ]] || { echo "no table found without -u: standard error is not empty:"; cat empty/err; failed=1; }

exit $failed
