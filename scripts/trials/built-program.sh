#!/usr/bin/env bash
# Prints the full path of the program the trial scripts run: $REELWRIGHT_BIN when set, else the default
# preset's build, brought up to date first.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ -z ${REELWRIGHT_BIN:-} ]]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target reelwright >/dev/null
fi
realpath "${REELWRIGHT_BIN:-build/default/app/reelwright}"
