#!/usr/bin/env bash
# Builds the About box on its own, shows it on a virtual X display and saves a screenshot of it.
#   scripts/trials/screenshot-about.sh [output.png]          default: build/about-screenshot.png
# Builds in the default preset's folder unless REELWRIGHT_BUILD_DIR names a configured build folder.
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/setup.sh --tests imagemagick  # import takes the picture
output=$(realpath -m "${1:-build/about-screenshot.png}")
mkdir -p "$(dirname "$output")"

if [[ -n ${REELWRIGHT_BUILD_DIR:-} ]]; then
  build_dir=$REELWRIGHT_BUILD_DIR
  cmake --build "$build_dir" --target about_preview
else
  build_dir=build/default
  cmake --preset default >/dev/null
  cmake --build --preset default --target about_preview
fi

# The box is up and painted well within the pause.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 640x400x24" bash -c '
  "$1" & preview=$!
  sleep 2
  import -window root "$2"
  kill "$preview"
' screenshot "$build_dir/tests/app/about/about_preview" "$output"
echo "screenshot-about: saved $output"
