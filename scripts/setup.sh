#!/usr/bin/env bash
# Installs the Debian packages Reelwright needs, when any are missing: what building and running the two
# programs needs, and with --tests what the test suites and checks add.
# Usage: scripts/setup.sh [--tests] [MORE-PACKAGES...]   (the benchmarks and trial scripts name what they add)
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config  # the build
  qt6-base-dev                      # the windows, dialogs and painting of the program
  libgl-dev                         # Qt's Widgets CMake package looks for OpenGL headers
  fonts-dejavu-core                 # a sans-serif font for the dialogs
  xdg-utils                         # xdg-open: the web link and the user guide open in the browser
  qt6-wayland                       # the program's windows in a Wayland session
)
tests=(
  libgtest-dev libgmock-dev         # the test suites
  nlohmann-json3-dev                # the command-line tests read info --json back
  clang libclang-rt-14-dev          # the libFuzzer target and its sanitizers
  clang-format-14                   # the sources' layout checked
  xvfb xauth xdotool                # running the program with no display attached, and pressing its keys
  desktop-file-utils appstream      # the validators of the desktop entry and the metainfo
  shared-mime-info libglib2.0-bin   # the installed film type, as the desktop's type detection sees it
  file man-db bash-completion       # the installed icons, manual pages and completion
  dpkg-dev                          # dpkg-shlibdeps, for the package's dependencies
  lintian                           # the package checked as Debian checks packages
  libfile-mimeinfo-perl openbox     # xdg-open under a plain window manager opening a film
  fusefat dosfstools                # outputs on a FAT file system through FUSE
  at-spi2-core dbus-daemon          # the desktop's accessibility bus, for what a screen reader hears
  macutils unar                     # Macintosh wrappers made (binhex, macstream) and read (lsar, unar) by other tools
  python3 python3-jsonschema        # the docs' links checked; the info --json lines checked against docs/info.schema.json
)

if [[ ${1:-} == --tests ]]; then
  shift
  packages+=("${tests[@]}")
fi
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # dpkg flushes every file it unpacks to disk, which is most of a fresh machine's install time; eatmydata
  # skips those flushes (after a power cut mid-install, run it again).
  apt-get install -y -qq --no-install-recommends eatmydata >/dev/null
  eatmydata apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
