#!/usr/bin/env bash
# Installs the Debian packages Reelwright needs to build, run and test, when any are missing.
# Usage: scripts/setup.sh [MORE-PACKAGES...]   (the benchmarks and trial scripts name what they add)
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config  # the build
  qt6-base-dev                      # the windows, dialogs and painting of the program
  libgl-dev                         # Qt's Widgets CMake package looks for OpenGL headers
  fonts-dejavu-core                 # a sans-serif font for the dialogs
  libgtest-dev libgmock-dev         # the test suites
  nlohmann-json3-dev                # JSON output of the command-line tool
  clang libclang-rt-14-dev          # the libFuzzer target and its sanitizers
  xvfb xauth                        # running the program with no display attached
  at-spi2-core dbus-daemon          # the desktop's accessibility bus, for what a screen reader hears
)

packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
