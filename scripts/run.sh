#!/usr/bin/env bash
# Installs what is missing, builds Reelwright and reelwright-cli (the release preset) and starts Reelwright
# in the current folder; arguments go to the program (a film to open).
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
(
  cd "$root"
  scripts/setup.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target reelwright reelwright-cli
)
exec "$root/build/release/app/reelwright" "$@"
