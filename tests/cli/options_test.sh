#!/usr/bin/env bash
# The options both programs answer without starting: --version and -V, --help and -h, and an
# unknown option or a missing value (a message naming it, the usage line, exit status 2). The
# window answers them without a display: the test runs it with none.
# Usage: options_test.sh PROGRAM CHANGELOG
# PROGRAM is orvane-cli, the window program orvane, or Orvane.exe (run through ORVANE_RUNNER, the
# cross build's emulator, and answering on the output it is given); the version expected is the
# package's, the first line of the Debian changelog.
set -uo pipefail
program=$(realpath "$1") changelog=$2
runner=${ORVANE_RUNNER:-}
name=$(basename "$program" .exe)
version=$(sed -n '1s/^orvane (\([^)]*\)).*/\1/p' "$changelog")
[[ -n "$version" ]] || { echo "no version in $changelog"; exit 1; }
usage=$($runner "$program" --help | head -n1)
[[ "$usage" == "usage: $name "* ]] || { echo "--help starts with [$usage]"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# check STATUS STDOUT STDERR ARGS...: the program's status and both streams, exactly.
check() {
  local status=$1 out=$2 err=$3 got=0
  shift 3
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_DATA_HOME="$work/data" \
     timeout 20 $runner "$program" "$@" </dev/null >"$work/out" 2>"$work/err") || got=$?
  local problem=""
  [[ $got == "$status" ]] || problem+=" status $got, expected $status;"
  [[ "$(cat "$work/out")" == "$out" ]] || problem+=" stdout [$(cat "$work/out")], expected [$out];"
  [[ "$(cat "$work/err")" == "$err" ]] || problem+=" stderr [$(cat "$work/err")], expected [$err];"
  if [[ -n "$problem" ]]; then echo "FAIL: $name $*:$problem"; failed=1; fi
}

version_line="$name (Orvane) $version"
check 0 "$version_line" "" --version
check 0 "$version_line" "" -V
check 2 "" "$name: unknown option [--frobnicate]"$'\n'"$usage" --frobnicate
check 2 "" "$name: unknown option [-x]"$'\n'"$usage" -x
for help in -h --help; do
  $runner "$program" "$help" </dev/null >"$work/help" 2>&1 || { echo "FAIL: $name $help ends with an error"; failed=1; }
  grep -q -- "-V, --version" "$work/help" || { echo "FAIL: $name $help does not name --version"; failed=1; }
done
case $name in
  orvane-cli)
    check 2 "" "$name: option [-u] needs an argument"$'\n'"$usage" -q -u
    check 2 "" "$name: option [-e] needs an argument"$'\n'"$usage" -e
    ;;
  Orvane)
    check 2 "" "$name: unknown option [--bogus]"$'\n'"$usage" --user-folder --bogus
    ;;
  orvane)
    # Qt's own options pass on to it; a known option does not hide an unknown one after it.
    check 0 "$version_line" "" -platform offscreen --version
    check 0 "$version_line" "" --style=Fusion -reverse -V
    check 2 "" "$name: option [-style] needs an argument"$'\n'"$usage" -style
    check 2 "" "$name: unknown option [--bogus]"$'\n'"$usage" --user-folder --bogus
    ;;
esac
exit $failed
