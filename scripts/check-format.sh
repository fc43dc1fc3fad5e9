#!/usr/bin/env bash
# Checks that every C++ source file is as clang-format (Debian 12's, version 14) lays it out with the
# project's .clang-format; prints the places that differ and exits 1 when any do. The headers CMake
# configures (*.h.in) are left out: their @VARIABLE@ placeholders are not C++.
#   scripts/check-format.sh        (clang-format-14 -i on the files it names puts them right)
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
echo "check-format: every source file is formatted"
