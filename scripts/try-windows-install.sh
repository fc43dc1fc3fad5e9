#!/usr/bin/env bash
# Tries the two downloads that `cpack` makes in the windows build folder as a Windows user would, under
# Wine on a virtual display, in a fresh prefix: the installer run silently (/S), then what it installed (the
# files, the Start-menu shortcut, the entry in Apps and Features, the "Open with" registration), the
# installed programs started and F1 opening the installed guide; the uninstaller run silently and nothing
# of the program left but the user's setting; then the portable ZIP unpacked into a folder named like a
# USB stick's and its programs run from there, F1 opening the guide beside them.
# Usage: scripts/try-windows-install.sh [PACKAGE-FOLDER]   (default: build/windows)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh wine64 fonts-wine xvfb xdotool unzip
packages=$(realpath "${1:-build/windows}")
installer=$(ls "$packages"/Reelwright-*-windows-x64-setup.exe)
portable=$(ls "$packages"/Reelwright-*-windows-x64-portable.zip)
version=$(basename "$installer" | sed 's/^Reelwright-\(.*\)-windows-x64-setup.exe$/\1/')
source scripts/wine-desktop.sh

# Files Explorer would open with their browser are opened by a command that writes down what it was
# given, so the trial sees which page F1 asked for.
opened=$("$wine" winepath -u 'C:\opened-page.txt' 2>/dev/null)
"$wine" reg add 'HKLM\Software\Classes\.html' /ve /d ReelwrightTrialPage /f >/dev/null 2>&1
"$wine" reg add 'HKLM\Software\Classes\ReelwrightTrialPage\shell\open\command' /ve \
  /d 'C:\windows\system32\cmd.exe /c echo %1>C:\opened-page.txt' /f >/dev/null 2>&1
# help_opens PROGRAM GUIDE: F1 in the started PROGRAM opens GUIDE (a Windows path) and nothing else.
help_opens() {
  rm -f "$opened"
  start_program "$1"
  keys F1
  for _ in $(seq 50); do [[ -s $opened ]] && break; sleep 0.2; done
  local page
  page=$(tr -d '\r' <"$opened" 2>/dev/null | sed 's/ *$//')
  # The command's console took the focus: a click on the main window's caption gives it back.
  sleep 1
  xdotool mousemove 400 195 click 1
  keys alt+F4
  wait_for_end || return 1
  echo "   F1 opened: $page"
  [[ ${page,,} == "${2,,}" ]]
}
reg_value() {  # reg_value KEY [NAME]: the data of the key's value NAME, or of its default value; or nothing
  local query=(/ve) shown="(Default)"
  [[ -n ${2:-} ]] && query=(/v "$2") shown=$2
  "$wine" reg query "$1" "${query[@]}" 2>/dev/null | tr -d '\r' | sed -n "s/^    $shown    REG_[A-Z_]*    //p"
}
has_key() { "$wine" reg query "$1" >/dev/null 2>&1; }
subkeys() { { "$wine" reg query "$1" 2>/dev/null || true; } | tr -d '\r' | sed -n 's/^HKEY.*\\//p' | sort; }
lacks_keys() { local key; for key; do ! has_key "$key" || return 1; done; }
local_appdata=$("$wine" cmd /c echo '%LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
start_menu="$("$wine" cmd /c echo '%APPDATA%' 2>/dev/null | tr -d '\r')\Microsoft\Windows\Start Menu\Programs"
folder="$local_appdata\\Programs\\Reelwright"
unix_folder=$("$wine" winepath -u "$folder" 2>/dev/null)
shortcut=$("$wine" winepath -u "$start_menu\\Reelwright.lnk" 2>/dev/null)
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Reelwright'
application_key='HKCU\Software\Classes\Applications\reelwright.exe'
open_with_key='HKCU\Software\Classes\*\OpenWithList\reelwright.exe'
setting_key='HKCU\Software\Quorbel Software\Reelwright\Settings'

echo "== the installer, run silently for the current user"
classes_before=$(subkeys 'HKCU\Software\Classes')
check "the installer ends with success" "$wine" "$installer" /S
for file in reelwright.exe reelwright-cli.exe guide/index.html LICENSE.txt ReadMe.txt Uninstall.exe; do
  check "installed: $file" test -f "$unix_folder/$file"
done
check "a Start-menu shortcut" test -f "$shortcut"
check "Apps and Features: the name" test "$(reg_value "$uninstall_key" DisplayName)" = Reelwright
check "Apps and Features: the version" test "$(reg_value "$uninstall_key" DisplayVersion)" = "$version"
check "Apps and Features: the publisher" test "$(reg_value "$uninstall_key" Publisher)" = "Quorbel Software"
check "Apps and Features: the icon" test "$(reg_value "$uninstall_key" DisplayIcon)" = "$folder\\reelwright.exe,0"
check "Apps and Features: the size" test "$(($(reg_value "$uninstall_key" EstimatedSize)))" -gt 1000
check "Apps and Features: the uninstaller" \
  test "$(reg_value "$uninstall_key" UninstallString)" = "\"$folder\\Uninstall.exe\""
check "Open with: the program's registration" \
  test "$(reg_value "$application_key\\shell\\open\\command")" = "\"$folder\\reelwright.exe\" \"%1\""
check "Open with: listed for any file" has_key "$open_with_key"
new_classes=$(comm -13 <(echo "$classes_before") <(subkeys 'HKCU\Software\Classes'))
check "no file type taken over: the only new classes are Applications and *" \
  test -z "$(grep -v -x -e Applications -e '*' <<<"$new_classes")"
check "the installed reelwright-cli.exe runs" \
  test "$("$wine" "$unix_folder/reelwright-cli.exe" --version | tr -d '\r')" = "reelwright-cli $version"
check "the installed reelwright.exe opens the installed guide on F1" \
  help_opens "$unix_folder/reelwright.exe" "$folder\\guide\\index.html"
check "the setting is written on closing" test -n "$(reg_value "$setting_key" 'Extended Character Warning')"

echo "== the uninstaller, run silently"
check "the uninstaller ends with success" "$wine" "$unix_folder/Uninstall.exe" /S
# It runs on from a copy of itself, so its end is seen in the folder going.
for _ in $(seq 100); do [[ -e $unix_folder ]] || break; sleep 0.2; done
check "the program's folder is gone" test ! -e "$unix_folder"
check "the Start-menu shortcut is gone" test ! -e "$shortcut"
check "the Apps and Features entry is gone" lacks_keys "$uninstall_key"
check "the Open with registration is gone" lacks_keys "$application_key" "$open_with_key"
check "the user's setting is kept" test -n "$(reg_value "$setting_key" 'Extended Character Warning')"

echo "== the portable ZIP, unpacked on a USB stick"
stick="$scratch/USB Stick"
mkdir -p "$stick"
unzip -q "$portable" -d "$stick"
unpacked=$(ls -d "$stick"/Reelwright-*)
check "reelwright-cli.exe runs from the unpacked folder" \
  test "$("$wine" "$unpacked/reelwright-cli.exe" --version | tr -d '\r')" = "reelwright-cli $version"
check "reelwright.exe from the unpacked folder opens the guide beside it on F1" \
  help_opens "$unpacked/reelwright.exe" "$("$wine" winepath -w "$unpacked" 2>/dev/null | tr -d '\r')\\guide\\index.html"

exit "$failed"
