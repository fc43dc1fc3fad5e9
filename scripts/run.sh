#!/usr/bin/env bash
# Installs what is missing, builds Reelwright and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target reelwright
exec build/default/app/reelwright "$@"
