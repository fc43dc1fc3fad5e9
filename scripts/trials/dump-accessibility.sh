#!/usr/bin/env bash
# Prints what a screen reader finds in Reelwright: runs the program on a virtual display with the
# desktop's accessibility bus (AT-SPI) on, opens a film and the About box from the keyboard if asked, and
# prints the tree of its windows (scripts/trials/accessibility-tree.py), one object a line: role, name, then its
# text, description, states and actions where it has them.
#   scripts/trials/dump-accessibility.sh [--about] [FILM]
# --about opens the About box (Shift+F10 on the Character Warning box, then the About entry) before the
# dump. Builds the default preset first; REELWRIGHT_BIN=path runs that program instead. The program starts
# with a setting store of its own.
set -euo pipefail
about=false
if [[ ${1:-} == --about ]]; then
  about=true
  shift
fi
film=
if [[ -n ${1:-} ]]; then
  film=$(realpath "$1")
fi
cd "$(dirname "$0")/../.."

# The accessibility bus and its registry, their Python client, a session bus, keys for the dialogs.
scripts/setup.sh at-spi2-core python3-pyatspi dbus-x11 xdotool

program=$(scripts/trials/built-program.sh)

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

XDG_CONFIG_HOME=$config QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash -c '
  set -euo pipefail
  program=$1 film=$2 about=$3
  windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
  # Runs a check until it holds, for up to five seconds.
  wait_for() {
    for _ in $(seq 50); do eval "$1" && return 0; sleep 0.1; done
    echo "gave up waiting for: $1" >&2
    return 1
  }

  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  "$program" & pid=$!
  trap "kill $pid $bus 2>/dev/null || true" EXIT
  wait_for "[[ \$(windows ^Reelwright\$) -ge 1 ]]"
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name ^Reelwright$ | head -1)"
  sleep 0.5

  if [[ -n $film ]]; then
    xdotool key Return  # Open, the default button
    wait_for "[[ \$(xdotool search --onlyvisible --name . | wc -l) -ge 2 ]]"
    sleep 0.5
    xdotool type --delay 10 "$film"
    xdotool key Return
    wait_for "[[ \$(xdotool search --onlyvisible --name . | wc -l) -eq 1 ]]" ||
      { echo "the film was not opened (a message box may be up)" >&2; exit 1; }
  fi
  if $about; then
    xdotool key shift+Tab   # from the Input box back to Character Warning
    xdotool key shift+F10   # its context menu: the system menu
    sleep 0.5
    xdotool key a           # &About Reelwright...
    wait_for "[[ \$(windows \"^About Reelwright\$\") -ge 1 ]]"
  fi
  sleep 1

  /usr/bin/python3 scripts/trials/accessibility-tree.py "$pid"
' dump "$program" "$film" "$about"
