#!/usr/bin/env bash
# Screenshots of reelwright.exe under Wine at a given display resolution (dots per inch, as Windows' display
# scale: 96 is 100 %, 120 is 125 %, 144 is 150 %, 192 is 200 %): the main window, and the About box opened
# from the window menu, as FOLDER/main-DPI.png and FOLDER/about-DPI.png, then with the keyboard's focus on
# its link as FOLDER/about-DPI-link-focused.png.
# Usage: scripts/trials/screenshot-windows.sh DPI FOLDER   (REELWRIGHT_EXE=path runs that program instead of the
# windows preset's build)
set -euo pipefail
dpi=${1:?usage: scripts/trials/screenshot-windows.sh DPI FOLDER}
shots=$(realpath -m "${2:?usage: scripts/trials/screenshot-windows.sh DPI FOLDER}")
mkdir -p "$shots"
cd "$(dirname "$0")/../.."
scripts/setup.sh wine64 fonts-wine xvfb xdotool imagemagick
if [[ -z ${REELWRIGHT_EXE:-} ]]; then
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target reelwright >/dev/null
  REELWRIGHT_EXE=build/windows/bin/reelwright.exe
fi
program=$(realpath "$REELWRIGHT_EXE")
source scripts/wine-desktop.sh

"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
/usr/lib/wine/wineserver -w  # the next start reads the resolution afresh
start_program "$program"
# The pointer rests in a corner: at 192 dpi the middle of the screen is over the About box's link, whose
# address tip would cover the box.
xdotool mousemove 0 0
import -window root "$shots/main-$dpi.png"
keys alt+space Up Return
sleep 1.5
import -window root "$shots/about-$dpi.png"
# Tab takes the focus to the link, which shows its focus rectangle.
keys Tab
sleep 1
import -window root "$shots/about-$dpi-link-focused.png"
keys Tab Return alt+F4
check "the program ended" wait_for_end
echo "Saved $shots/main-$dpi.png, $shots/about-$dpi.png and $shots/about-$dpi-link-focused.png"
exit "$failed"
