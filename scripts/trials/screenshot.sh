#!/usr/bin/env bash
# Shows Reelwright's main dialog on a virtual display and saves a screenshot of the whole screen:
#   scripts/trials/screenshot.sh OUTPUT.png
# Builds the default preset first; REELWRIGHT_BIN=path runs that program instead. The program starts with a
# setting store of its own, so the user's setting is neither read nor written.
set -euo pipefail
out=$(realpath -m "${1:?usage: scripts/trials/screenshot.sh OUTPUT.png}")
mkdir -p "$(dirname "$out")"
cd "$(dirname "$0")/../.."

scripts/setup.sh --tests imagemagick x11-utils  # import takes the picture, xwininfo sees the window appear

program=$(scripts/trials/built-program.sh)

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

XDG_CONFIG_HOME=$config xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  program=$1 out=$2
  "$program" & pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  for _ in $(seq 100); do
    xwininfo -root -tree | grep -q "\"Reelwright\"" && break
    sleep 0.1
  done
  xwininfo -root -tree | grep -q "\"Reelwright\"" || { echo "the dialog did not appear" >&2; exit 1; }
  sleep 0.5  # the first paint
  import -window root "$out"
' screenshot "$program" "$out"
echo "Saved $out"
