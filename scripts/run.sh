#!/usr/bin/env bash
# Installs what is missing, builds Reelwright and reelwright-cli (the release preset) and starts Reelwright;
# arguments go to the program (a film to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target reelwright reelwright-cli
exec build/release/app/reelwright "$@"
