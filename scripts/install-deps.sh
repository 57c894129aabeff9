#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Orvane need (md4c reads the
# help's Markdown). A Japanese font
# (fonts-ipafont-gothic) draws the error texts and the dialogs' own font; clang and its runtime
# (libclang-rt-dev: the sanitizers and libFuzzer) build the sanitized and fuzzing tests.
# Only missing packages are installed; apt-get update runs first when any are missing. With --wine,
# md4c's sources from Debian's source package (the one libmd4c-dev is built from) are unpacked
# into /usr/src/md4c for the cross build of Orvane.exe, which has no MinGW md4c to link.
# Usage: scripts/install-deps.sh [--run] [--window-check] [--wine]
# --run: only what building the two programs and starting them needs (scripts/run.sh), without
# clang and clang-format, which only the tests use.
set -euo pipefail

md4c_sources=no
packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev libgl-dev libmd4c-dev
  libgtest-dev libgmock-dev libbenchmark-dev libedit-dev
  fonts-ipafont-gothic
)
test_packages=(clang-format clang libclang-rt-dev)
for flag in "$@"; do
  case $flag in
    --run) test_packages=() ;;
    # A real X server and key injection for the window check; fonts so text renders. For the
    # checks of the installed tree and the Debian package: the desktop entry, AppStream and man
    # page validators, dpkg-shlibdeps for the package's dependencies, lintian, and fc-list to find
    # the Japanese font the package brings.
    --window-check)
      packages+=(xvfb xdotool x11-apps imagemagick fonts-dejavu-core)
      packages+=(xclip x11-xserver-utils)  # the clipboard read back; xrdb for a screen's font setting
      packages+=(openbox x11-utils)  # a real window manager, and xprop and xwininfo to ask it
      packages+=(dbus-daemon at-spi2-core python3-pyatspi)  # the window read through AT-SPI
      packages+=(desktop-file-utils appstream man-db dpkg-dev file lintian fontconfig)
      packages+=(tmux) ;;  # orvane-cli on a real terminal
    # The MinGW-w64 cross compiler for Windows builds, Wine to run them, wixl and msitools to make
    # and read the Windows installer; Xvfb and xdotool to start the installed window and see it
    # (xwininfo, imagemagick's import).
    --wine)
      packages+=(g++-mingw-w64-x86-64-posix wine64 wixl msitools xvfb xdotool x11-utils imagemagick)
      md4c_sources=yes ;;
    *) echo "install-deps.sh: unknown option $flag" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}" "${test_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# md4c's sources: the upstream tarball of Debian's source package of the installed libmd4c-dev,
# fetched by apt-get from Debian's source index (a list and a cache of their own, so the system's
# apt sources stay as they are), which apt checks against the index's signed checksums.
md4c_folder=/usr/src/md4c
if [[ $md4c_sources == yes && ! -f $md4c_folder/src/md4c.c ]]; then
  version=$(dpkg-query -W -f='${source:Version}' libmd4c-dev)
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/lists/partial"
  cat >"$work/md4c.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt=(-o Dir::Etc::SourceList="$work/md4c.sources" -o Dir::Etc::SourceParts=/nonexistent -o Dir::State::Lists="$work/lists"
       -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User=root)
  echo "Fetching md4c $version's sources" >&2
  apt-get "${apt[@]}" update -qq
  (cd "$work" && apt-get "${apt[@]}" source -qq --download-only --tar-only "md4c=$version" >&2)
  $sudo mkdir -p "$md4c_folder"
  $sudo tar -xzf "$work"/md4c_*.orig.tar.gz -C "$md4c_folder" --strip-components=1
fi
