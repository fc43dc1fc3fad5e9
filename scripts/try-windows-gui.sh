#!/usr/bin/env bash
# Runs the window suite of the Windows framework (ui_win32_tests.exe) under Wine on a virtual display, then
# tries reelwright.exe there as a new user would, keeping a screenshot of each step: the main window; the
# About box from the system menu; a MacBinary film opened through the Open dialog; Alt+C and "Conversion
# complete."; the Character Warning setting turned off and the window closed; a second start with the film
# named on the command line, the setting still off; F1 in menu mode after Alt, F10 and Shift+F10 (one
# box, then the window answers Return, Escape and Alt+F4). Checks that the output lies beside the input and holds
# the film without its envelope, byte for byte, and that the setting is in the registry.
# Usage: scripts/try-windows-gui.sh [SCREENSHOT-FOLDER]   (default: build/windows/gui-trial)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh g++-mingw-w64-x86-64-posix wine64 fonts-wine xvfb xdotool imagemagick
shots=$(realpath -m "${1:-build/windows/gui-trial}")
mkdir -p "$shots"

echo "== building reelwright.exe and the window suite"
cmake --preset windows >/dev/null
cmake --build --preset windows --target reelwright ui_win32_tests
program=$(realpath build/windows/bin/reelwright.exe)
window_suite=$(realpath build/windows/bin/ui_win32_tests.exe)

source scripts/wine-desktop.sh

films="$scratch/films"
mkdir -p "$films"
source scripts/film-bytes.sh
evening_film
windows_films=$("$wine" winepath -w "$films" 2>/dev/null | tr -d '\r')

setting() {  # the value of the setting in the registry, or nothing
  "$wine" reg query 'HKCU\Software\Quorbel Software\Reelwright\Settings' /v 'Extended Character Warning' 2>/dev/null |
    tr -d '\r' | awk '/REG_DWORD/ { print $NF }'
}
start() { start_program "$program" "$@"; }

echo "== the window suite: dialogs, message maps, data exchange and reflection on the system's windows"
check "ui_win32_tests.exe passes" timeout 300 "$wine" "$window_suite" --gtest_brief=1

echo "== --help and --version, answered without a window"
check "--version names the program" test "$("$wine" "$program" --version | tr -d '\r' | cut -d' ' -f1)" = reelwright
check "--help gives the usage" grep -q '^Usage: reelwright \[FILE\]' <("$wine" "$program" --help | tr -d '\r')

echo "== first start"
start
shot 1-main-window 0
keys alt+space
shot 2-system-menu 1
keys Up Return
shot 3-about-box
keys Return
echo "   Open (Enter presses it), then the film's name typed into the Open dialog"
keys Return
shot 4-open-dialog
xdotool type --delay 40 "$windows_films\\Evening.mac"
keys Return
shot 5-film-summary
keys alt+c
shot 6-conversion-complete
check "the output lies beside the input" test -f "$films/Evening-f"
check "the output is the film without its 128-byte envelope, byte for byte" \
  cmp -s <(tail -c +129 "$films/Evening.mac") "$films/Evening-f"
keys Return
echo "   Character Warning off (Alt+H), then the window closed (Alt+F4)"
keys alt+h alt+F4
check "the program ended" wait_for_end
check "the setting is in the registry, off" test "$(setting)" = 0x0

echo "== second start, with the film named on the command line"
start "$windows_films\\Evening.mac"
shot 7-given-film-setting-kept 0
# Closing writes the setting as the dialog shows it: still off only if it was read back at the start.
keys alt+F4
check "the program ended" wait_for_end
check "the setting survived the restart" test "$(setting)" = 0x0

echo "== F1 in menu mode (after Alt, F10 or Shift+F10): one answer, and the window answers afterwards"
# Here no program shows web pages, so the answer is the box that says so; it is titled as the window is.
titled() { xdotool search --name '^Reelwright$' 2>/dev/null | wc -l; }
f1_in_menu_mode() {  # MENU-KEY SHOT-NAME
  start
  keys "$1"
  sleep 0.5
  keys F1
  shot "$2" 2
  check "F1 after $1: one box" test "$(titled)" = 2
  keys Return
  sleep 1
  check "F1 after $1: the box closed, the window left" test "$(titled)" = 1
}
f1_in_menu_mode alt 8-f1-after-alt
echo "   Return opens the Open dialog, Escape closes it, Alt+F4 closes the window"
keys Return
sleep 1.5
check "Return after the box: the Open dialog" test -n "$(xdotool search --name '^Open$' 2>/dev/null)"
keys Escape
sleep 1
check "Escape: the Open dialog closed" test -z "$(xdotool search --name '^Open$' 2>/dev/null)"
keys alt+F4
check "Alt+F4 after the box: the program ended" wait_for_end
f1_in_menu_mode F10 9-f1-after-f10
keys Escape
check "Escape after the box: the program ended" wait_for_end
f1_in_menu_mode shift+F10 10-f1-after-shift-f10
keys alt+F4
check "Alt+F4 after the box: the program ended" wait_for_end

exit "$failed"
