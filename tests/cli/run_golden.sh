#!/usr/bin/env bash
# Runs one golden transcript case through orvane-cli and compares what it printed, byte for byte.
#
# A case is a folder holding:
#   input      the lines fed to standard input
#   stdout     the transcript expected on standard output
#   stderr     (optional) what is expected on standard error; without it, stderr must be empty
#   args       (optional) the options, one line; default: none
#   status     (optional) the expected exit status; default 0
#   unit.dat   (optional) the unit table (a file, or a folder to try reading one); default:
#              the shared fixture
#   no-unit-dat (optional) start without any unit.dat
#   files/     (optional) files the run must leave in its working folder, compared byte for byte
#
# Usage: run_golden.sh ORVANE_CLI CASE_FOLDER FIXTURE_UNIT_DAT
# ORVANE_CLI_RUNNER, when set, is the program that runs orvane-cli (an emulator such as Wine).
set -euo pipefail
cli=$1 case=$2 fixture=$3
runner=()
[[ -n "${ORVANE_CLI_RUNNER:-}" ]] && runner=("$ORVANE_CLI_RUNNER")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Without unit.dat orvane-cli falls back on the user's table: let there be none.
export HOME="$work/home" XDG_DATA_HOME="$work/data"
if [[ -e "$case/no-unit-dat" ]]; then :
elif [[ -e "$case/unit.dat" ]]; then cp -r "$case/unit.dat" "$work/unit.dat"
else cp "$fixture" "$work/unit.dat"
fi

args=()
[[ -f "$case/args" ]] && read -r -a args < "$case/args"
expected_status=0
[[ -f "$case/status" ]] && expected_status=$(cat "$case/status")

status=0
(cd "$work" && LC_ALL=C.UTF-8 "${runner[@]}" "$cli" "${args[@]}" < "$case/input" > out 2> err) || status=$?

failed=0
if ! cmp -s "$work/out" "$case/stdout"; then
  echo "standard output differs:"; diff <(cat -A "$case/stdout") <(cat -A "$work/out") || true; failed=1
fi
expected_err=/dev/null
[[ -f "$case/stderr" ]] && expected_err="$case/stderr"
if ! cmp -s "$work/err" "$expected_err"; then
  echo "standard error differs:"; diff "$expected_err" "$work/err" || true; failed=1
fi
if [[ $status != "$expected_status" ]]; then
  echo "exit status $status, expected $expected_status"; failed=1
fi
if [[ -d "$case/files" ]]; then
  for expected in "$case"/files/*; do
    name=$(basename "$expected")
    if ! cmp -s "$expected" "$work/$name"; then
      echo "file $name differs:"; diff <(cat -A "$expected") <(cat -A "$work/$name" 2>&1) || true; failed=1
    fi
  done
fi
exit $failed
