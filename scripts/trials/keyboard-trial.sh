#!/usr/bin/env bash
# A keyboard-only trial of Reelwright on a virtual display, under a window manager (openbox) that keeps
# Alt+Space for its own window menu: start it, Tab to Open, Shift+F10 for the program's window menu, A
# for the About box, read its link as a screen reader does (AT-SPI), Escape; then Enter (Open), type the
# full path of a MacBinary film, Enter, look at its summary, Alt+C, see "Conversion complete.", and check
# that the output beside the film holds bytes 128 to the end of the film. Screenshots of every step go to
# the folder given:
#   scripts/trials/keyboard-trial.sh OUTPUT_FOLDER
# Builds the default preset first; REELWRIGHT_BIN=path runs that program instead.
set -euo pipefail
shots=$(realpath -m "${1:?usage: scripts/trials/keyboard-trial.sh OUTPUT_FOLDER}")
cd "$(dirname "$0")/../.."
mkdir -p "$shots"

# import takes the pictures, openbox manages the windows (xprop sees it ready); the accessibility bus's
# Python client and a session bus for reading the link. xdotool, which types the keys, is a test tool.
scripts/setup.sh --tests imagemagick openbox x11-utils python3-pyatspi dbus-x11

program=$(scripts/trials/built-program.sh)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/films" "$work/config"

# A MacBinary-wrapped netgame film, byte by byte: the envelope, then the film header at 128.
film="$work/films/Hill Fight.mac"
put() { printf "$2" | dd of="$film" bs=1 seek="$1" conv=notrunc status=none; }
head -c 4000 /dev/urandom >"$film"
head -c 600 /dev/zero | dd of="$film" conv=notrunc status=none  # the header and both player records
put 2 'Hill Fight (Mac)'
put 128 'Hill Fight'
put 160 'reco'          # type tag, film offset 32
put 188 'myth'          # creator tag, film offset 60
put 231 '\x01'          # netgame type 1, film offset 103
put 235 '\x22'          # teams and veterans, film offset 107
put 240 'crbr'          # map tag, film offset 112
put 245 '\x03'          # difficulty, film offset 117
put 269 '\x02'          # two players, film offset 141
put 300 'Alice'         # player records from film offset 172, 108 bytes each
put 408 'Bob'

XDG_CONFIG_HOME="$work/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash -c '
  set -euo pipefail
  program=$1 film=$2 shots=$3
  # Runs a check until it holds, for up to five seconds.
  wait_for() {
    for _ in $(seq 50); do eval "$1" && return 0; sleep 0.1; done
    import -window root "$shots/gave-up.png"
    echo "gave up waiting for: $1 (the screen is in $shots/gave-up.png)" >&2
    return 1
  }
  windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
  shot() { sleep 0.5; import -window root "$shots/$1"; }

  # The window manager and the accessibility bus first: a window mapped while openbox starts may stay
  # hidden, and Qt looks for the bus as it starts.
  openbox & wm=$!
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  trap "kill $bus $wm 2>/dev/null || true" EXIT
  wait_for "xprop -root _NET_SUPPORTED | grep -q _NET_ACTIVE_WINDOW"
  wait_for "dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.a11y.Bus | grep -q true"
  (cd / && exec "$program") & pid=$!
  trap "kill $pid $bus $wm 2>/dev/null || true" EXIT
  wait_for "[[ \$(windows ^Reelwright\$) -ge 1 ]]"
  main=$(xdotool search --onlyvisible --name ^Reelwright$ | head -1)
  xdotool windowactivate --sync "$main"
  shot 1-start.png

  xdotool key Tab  # from the Input box to Open: Output and Convert are off until a film is open
  shot 2-open-has-the-focus.png
  xdotool key shift+F10
  shot 3-window-menu.png
  xdotool key a  # &About Reelwright...
  wait_for "[[ \$(windows \"^About Reelwright\$\") -ge 1 ]]"
  shot 4-about.png
  link=$(/usr/bin/python3 scripts/trials/accessibility-tree.py "$pid" | grep "^ *link ")
  echo "The About box as a screen reader reads its link: $(echo $link)"
  xdotool key Escape
  wait_for "[[ \$(windows \"^About Reelwright\$\") -eq 0 ]]"
  shot 5-about-closed.png

  xdotool key Return  # Open, which has the focus
  wait_for "[[ \$(windows ^Open\$) -ge 1 ]]"
  shot 6-file-dialog.png
  xdotool type --delay 20 "$film"
  xdotool key Return
  wait_for "[[ \$(windows ^Open\$) -eq 0 ]]"
  shot 7-summary.png

  xdotool key alt+c
  wait_for "[[ \$(windows ^Reelwright\$) -ge 2 ]]"
  shot 8-converted.png
  xdotool key Return
  wait_for "[[ \$(windows ^Reelwright\$) -eq 1 ]]"
  shot 9-after-conversion.png
  xdotool key alt+F4
  wait "$pid"
' trial "$program" "$film" "$shots"

output="$work/films/Hill Fight-f"
[[ -f $output ]] || { echo "FAILED: no output beside the film" >&2; exit 1; }
cmp <(tail -c +129 "$film") "$output"
echo "Output beside the film holds bytes 128 to the end of the input ($(stat -c %s "$output") bytes)."
echo "Screenshots in $shots"
