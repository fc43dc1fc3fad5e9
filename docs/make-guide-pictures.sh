#!/usr/bin/env bash
# Takes the user guide's pictures of the program's windows on a virtual display and writes them to
# docs/guide/: the window as it starts, the Open dialog, a wrapped film opened, the conversion's box, the
# About box, and the film browser on the folder of films before and after converting them.
#   docs/make-guide-pictures.sh          (as root: the pictures are taken in a private mount namespace)
# Builds the default preset first; REELWRIGHT_BIN=path runs that program instead.
# The films lie where a player keeps them, /home/dana/Myth Films, on a /home of the namespace's own (an
# empty tmpfs, so the machine's folders never show), and the film type is installed for that user, so the
# Open dialog shows what a user sees: the user's home, films with their names and type, no temporary paths.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests imagemagick shared-mime-info  # import takes the pictures; the film type's database
program=$(scripts/trials/built-program.sh)
guide=$(realpath docs/guide)
mime_type=$(realpath desktop/com.quorbel.Reelwright.mime.xml)

in_namespace=$(cat <<'SCRIPT'
set -euo pipefail
program=$1 guide=$2 mime_type=$3
mount -t tmpfs -o mode=755 home /home
export HOME=/home/dana XDG_CONFIG_HOME=/home/dana/.config XDG_DATA_HOME=/home/dana/.local/share
films="$HOME/Myth Films"
mkdir -p "$films" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/mime/packages"
cp "$mime_type" "$XDG_DATA_HOME/mime/packages/"
update-mime-database "$XDG_DATA_HOME/mime"

# film FILE OFFSET NAME MAP PLAYERS...: a netgame film with teams, at OFFSET (128 behind a MacBinary envelope).
film() {
  local file=$films/$1 mac_name=${1%.*} at=$2 name=$3 map=$4
  shift 4
  head -c 4000 /dev/zero >"$file"
  put() { printf "$2" | dd of="$file" bs=1 seek=$(($1 + at)) conv=notrunc status=none; }
  if ((at)); then printf '%s' "$mac_name" | dd of="$file" bs=1 seek=2 conv=notrunc status=none; fi
  put 0 "$name"
  put 32 reco
  put 60 myth
  put 103 '\x01'   # netgame type
  put 107 '\x22'   # teams and veterans
  put 112 "$map"
  put 117 '\x03'   # difficulty
  put 141 "\\x$(printf %02x $#)"
  local i=0
  for player in "$@"; do put $((172 + 108 * i)) "$player"; i=$((i + 1)); done
  touch -d "$when" "$file"
}
when="2026-11-21 20:14" film "Hill Fight.mac" 128 "Hill Fight" crbr Alice Bob Carol
when="2026-11-22 21:03" film "Ford Defence.mac" 128 "Ford Defence" crbr Dana Jules
when="2026-11-28 19:47" film "Saturday Night Melee.mac" 128 "Saturday Night Melee" crbr Dana Jules Alice Bob
when="2026-12-05 22:31" film "River Run" 0 "River Run" crbr Alice Bob

QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  set -euo pipefail
  program=$1 films=$2 guide=$3
  wait_for() { for _ in $(seq 50); do eval "$1" && return 0; sleep 0.1; done; echo "gave up waiting for: $1" >&2; return 1; }
  top() { xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1; }
  shot() { sleep 0.6; import -window "$1" "$guide/$2"; }

  cd "$films"
  "$program" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  wait_for "[[ -n \$(top ^Reelwright\$) ]]"
  main=$(top ^Reelwright$)
  xdotool windowfocus --sync "$main"
  shot "$main" main-start.png

  xdotool key Return
  wait_for "[[ -n \$(top ^Open\$) ]]"
  shot "$(top ^Open$)" open-dialog.png
  xdotool type --delay 20 "Hill Fight.mac"
  xdotool key Return
  wait_for "[[ -z \$(top ^Open\$) ]]"
  shot "$main" main-film.png

  xdotool key alt+c
  wait_for "[[ \$(xdotool search --onlyvisible --name ^Reelwright\$ | wc -l) -ge 2 ]]"
  shot "$(top ^Reelwright$)" converted.png
  xdotool key Return
  wait_for "[[ \$(xdotool search --onlyvisible --name ^Reelwright\$ | wc -l) -eq 1 ]]"

  xdotool key alt+space
  sleep 0.5
  xdotool key Up Return
  wait_for "[[ -n \$(top \"^About Reelwright\$\") ]]"
  shot "$(top "^About Reelwright$")" about.png
  xdotool key Return
  xdotool key alt+F4
  wait "$pid"

  # The film browser over the main dialog, on the folder (a note among the films), then after converting
  # every film in it.
  printf "Saturday league: four players, one map.\n" >"$films/League rules.txt"
  touch -d "2026-11-20 18:00" "$films/League rules.txt"
  "$program" "$films" & pid=$!
  wait_for "[[ -n \$(top \"^Film Browser - Myth Films\$\") ]]"
  browser=$(top "^Film Browser - Myth Films$")
  xdotool windowfocus --sync "$browser"
  shot "$browser" browser.png
  xdotool key ctrl+a alt+c
  sleep 1.5
  # The window widened until every column shows, from File to Result.
  xdotool windowmove --sync "$browser" 0 0
  xdotool windowsize --sync "$browser" 1260 426
  shot "$browser" browser-converted.png
  xdotool key Escape
  main=$(top ^Reelwright$)
  xdotool windowfocus --sync "$main"
  xdotool key alt+F4
  wait "$pid"
' pictures "$program" "$films" "$guide"
ls -l "$guide"/*.png
SCRIPT
)
exec unshare --mount --propagation private bash -c "$in_namespace" pictures "$program" "$guide" "$mime_type"
