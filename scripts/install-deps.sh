#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Orvane need (md4c reads the
# help's Markdown). A Japanese font
# (fonts-ipafont-gothic) draws the error texts and the dialogs' own font; clang and its runtime
# (libclang-rt-dev: the sanitizers and libFuzzer) build the sanitized and fuzzing tests.
# Only missing packages are installed; apt-get update runs first when any are missing.
# Usage: scripts/install-deps.sh [--run] [--window-check] [--wine]
# --run: only what building the two programs and starting them needs (scripts/run.sh), without
# clang and clang-format, which only the tests use.
set -euo pipefail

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
    # and read the Windows installer; Xvfb and xdotool to start the installed window.
    --wine) packages+=(g++-mingw-w64-x86-64-posix wine64 wixl msitools xvfb xdotool) ;;
    *) echo "install-deps.sh: unknown option $flag" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}" "${test_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
