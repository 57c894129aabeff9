#!/usr/bin/env bash
# Makes the Debian package with cpack and checks it as Debian would: lintian finds no error, its
# dependencies cover every library the programs need and a font that draws the Japanese error
# texts, apt installs it, orvane-cli runs from it on the installed table, and the desktop files
# are where desktops look, the AppStream metainfo valid. The package is purged
# again at the end. Runs as root only, one at a time on a machine, and never over an orvane
# package that was installed before.
# Usage: deb_test.sh BUILD_DIR CPACK_COMMAND
# Exit status 77 (skipped) when it cannot run here.
set -euo pipefail
SECONDS=0
build=$(realpath "$1") cpack=$2

skip() { echo "skipped: $*"; exit 77; }
[[ $(id -u) == 0 ]] || skip "installing a package needs root"
for tool in apt-get dpkg-deb dpkg-shlibdeps lintian objdump strings flock; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh)"
done

# Two test runs on one machine would install and purge under each other's feet.
exec {lock}>/run/lock/orvane-deb-test.lock
flock -w 900 "$lock" || skip "another run holds the package test lock"
if dpkg-query -W -f='${Status}' orvane 2>/dev/null | grep -q "install ok installed"; then
  skip "an orvane package is installed on this machine; the test would replace it"
fi

work=$(mktemp -d)
chmod 755 "$work"  # apt reads the package as its own unprivileged user
installed=""
cleanup() {
  if [[ -n "$installed" ]]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 orvane >/dev/null ||
      echo "could not purge the orvane package"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

(cd "$work" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
debs=("$work"/out/orvane_*.deb)
deb=${debs[0]}
[[ -f "$deb" ]] || { echo "cpack made no package:"; cat "$work/cpack.log"; exit 1; }
echo "package: $(basename "$deb")"

status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v "running with root privileges" "$work/lintian.log" || true
[[ $status == 0 ]] || fail "lintian reports errors"

# The dependencies name the package of every library the programs link directly, and of every
# library a program opens by its soname as it runs (orvane-cli's libedit, for a terminal).
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depend_names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
owner_of() {  # the package that holds a file, by its path as given or with links resolved
  local path
  for path in "$1" "$(realpath "$1")"; do
    dpkg-query -S "$path" 2>/dev/null | sed -n '1s/:.*//p' | grep . && return 0
  done
  return 1
}
dpkg-deb -x "$deb" "$work/tree"
for program in orvane orvane-cli; do
  for library in $(objdump -p "$work/tree/usr/bin/$program" | awk '$1 == "NEEDED" { print $2 }') \
                 $(strings "$work/tree/usr/bin/$program" | grep -xE 'lib[[:alnum:]_+-]+\.so\.[0-9]+' || true); do
    # awk reads to the end: a reader that leaves early breaks ldconfig's pipe, and pipefail ends the test.
    path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && !found { print $NF; found = 1 }')
    owner=$(owner_of "$path") || { fail "$program needs $library, which no package holds"; continue; }
    grep -qxF "$owner" <<<"$depend_names" || fail "$program needs $library of $owner, not in Depends"
  done
done

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; exit 1; }
installed=yes

for file in /usr/bin/orvane /usr/bin/orvane-cli /usr/share/orvane/unit.dat /usr/share/orvane/Orvane.hlp /usr/share/orvane/units.md \
            /usr/share/applications/orvane.desktop /usr/share/metainfo/com.bremwald.orvane.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/orvane.svg /usr/share/icons/hicolor/48x48/apps/orvane.png \
            /usr/share/man/man1/orvane-cli.1.gz /usr/share/doc/orvane/copyright; do
  [[ -f "$file" ]] || fail "the package did not install $file"
done
desktop-file-validate /usr/share/applications/orvane.desktop || fail "the installed desktop entry is not valid"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' /usr/share/applications/orvane.desktop)
[[ "$(command -v "$program")" == /usr/bin/orvane ]] || fail "the desktop entry starts [$program]"
[[ "$(man -w orvane-cli)" == /usr/share/man/man1/orvane-cli.1.gz ]] || fail "man does not find orvane-cli"

mkdir -p "$work/empty" "$work/home"
answer=$(cd "$work/empty" && echo "10 km to m" | HOME="$work/home" XDG_DATA_HOME="$work/home/data" orvane-cli -q) ||
  fail "orvane-cli failed"
[[ "$answer" == "10.0000 km = 10000.0000 m" ]] || fail "the installed orvane-cli answered [$answer]"

# The window's error texts are Japanese. The package depends on a font that draws them, one of
# those installed is there, and some installed font has every glyph of the texts the installed
# program writes (fontconfig is what the window's toolkit asks).
font_group=$(tr ',' '\n' <<<"$depends" | grep -F fonts-ipafont-gothic | sed 's/^ *//') ||
  fail "Depends names no Japanese font"
font_installed=""
for font in $(tr '|' '\n' <<<"$font_group" | awk '{ print $1 }'); do
  dpkg-query -W -f='${Status}' "$font" 2>/dev/null | grep -q "install ok installed" && font_installed=$font
done
[[ -n "$font_installed" ]] || fail "none of [$font_group] is installed with the package"
[[ -n "$(fc-list ':lang=ja' family)" ]] || fail "no installed font covers Japanese (fc-list ':lang=ja')"
printf 'Length m 1\nLength zero 0\nLength big 3e38\n' >"$work/errors.dat"
messages=$(cd "$work/empty" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
  orvane-cli -q -u "$work/errors.dat" -e "1 m zero" -e "1 zero zero" -e "100 big m" 2>&1 >/dev/null) || true
code_points=$(python3 -c 'import sys; print(" ".join(sorted({format(ord(c), "x") for c in sys.stdin.read() if ord(c) > 127})))' \
  <<<"$messages")
if [[ $(grep -c . <<<"$messages") != 3 || -z "$code_points" ]]; then
  fail "the installed orvane-cli wrote no Japanese error texts: [$messages]"
elif [[ -z "$(fc-list ":charset=$code_points" family)" ]]; then
  fail "no installed font draws every character of [$messages]"
fi

# The AppStream metainfo as installed: valid, with the homepage and the screenshot of the README.
metainfo=/usr/share/metainfo/com.bremwald.orvane.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate $metainfo"
grep -q '<url type="homepage">https://' "$metainfo" || fail "the metainfo has no homepage"
grep -q '<image type="source"[^>]*>https://[^<]*/window.png</image>' "$metainfo" || fail "the metainfo has no screenshot"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 orvane >/dev/null || fail "purge"
installed=""
[[ ! -e /usr/bin/orvane-cli && ! -e /usr/share/orvane ]] || fail "the purge left files behind"

echo "package test took ${SECONDS}s"
exit $failed
