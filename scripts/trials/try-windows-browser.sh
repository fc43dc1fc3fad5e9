#!/usr/bin/env bash
# Tries the ways into the film browser with reelwright.exe under Wine on a virtual display, keeping a
# screenshot of each: two films named on the command line, a folder named on it, and the window menu's
# "Film Browser..." (Alt+Space, the entry just above About), which opens on the profile folder the first time.
# Usage: scripts/trials/try-windows-browser.sh [SCREENSHOT-FOLDER]   (default: build/windows/browser-trial)
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/setup.sh g++-mingw-w64-x86-64-posix wine64 fonts-wine xvfb xdotool imagemagick
shots=$(realpath -m "${1:-build/windows/browser-trial}")
mkdir -p "$shots"

cmake --preset windows >/dev/null
cmake --build --preset windows --target reelwright
program=$(realpath build/windows/bin/reelwright.exe)

source scripts/wine-desktop.sh

films="$scratch/films"
mkdir -p "$films"
source scripts/film-bytes.sh
evening_film
cp "$films/Evening.mac" "$films/Morning.mac"
windows_films=$("$wine" winepath -w "$films" 2>/dev/null | tr -d '\r')

start() { start_program "$program" "$@"; }
browser_shown() {  # browser_shown CAPTION: a window of that caption appears
  for _ in $(seq 50); do xdotool search --name "^$1\$" >/dev/null 2>&1 && return 0; sleep 0.2; done
  return 1
}
stop() { /usr/lib/wine/wineserver -k 2>/dev/null || true; sleep 1; }

echo "== two films on the command line"
start "$windows_films\\Evening.mac" "$windows_films\\Morning.mac"
check "the browser opens on the two files" browser_shown "Film Browser - 2 files"
check "the main dialog is there too" xdotool search --name '^Reelwright$'
shot 1-two-files 0
stop

echo "== a folder on the command line"
start "$windows_films"
check "the browser opens on the folder" browser_shown "Film Browser - films"
shot 2-folder 0
stop

echo "== the window menu's entry"
start
xdotool search --name '^Reelwright$' windowactivate --sync 2>/dev/null || true
keys alt+space
shot 3-window-menu 1
keys Up Up Return
check "the entry above About opens the browser" browser_shown "Film Browser - .*"
shot 4-browser-from-menu 0
stop

exit "$failed"
