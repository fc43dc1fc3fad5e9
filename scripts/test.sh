#!/usr/bin/env bash
# Installs what is missing, checks the layers' includes, builds everything with warnings as errors and runs
# every test: the fuzzer for a bounded time, the whole suite under AddressSanitizer and UBSan, the whole
# suite in the normal build, the release build (the one a package is made from) installed into a temporary
# prefix, packaged and checked, then the Windows build's suites under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# Every build here treats a warning as an error, the Windows one too (scripts/test-windows.sh).
export REELWRIGHT_WERROR=ON

echo "== the layers of the tree and the sources' layout"
scripts/check-layers.sh
scripts/check-format.sh

echo "== fuzzing the film reader"
cmake --preset fuzz -DREELWRIGHT_WERROR=ON >/dev/null
cmake --build --preset fuzz -j "$jobs" --target film_reader_fuzzer
fuzz/run-fuzzer.sh build/fuzz 60

echo "== the suite under AddressSanitizer and UBSan"
cmake --preset asan -DREELWRIGHT_WERROR=ON >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" --timeout 300

echo "== the suite"
cmake --preset default -DREELWRIGHT_WERROR=ON >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs" --timeout 300

echo "== the installed program and its package, from the release build"
cmake --preset release -DREELWRIGHT_WERROR=ON >/dev/null
cmake --build --preset release -j "$jobs"
scripts/check-install.sh build/release

echo "== the Windows build under Wine"
scripts/test-windows.sh
