#!/usr/bin/env bash
# Installs what is missing, checks the layers' includes, builds everything with warnings as errors and runs
# every test: the fuzzer for a bounded time, the whole suite under AddressSanitizer and UBSan, the whole
# suite in the release build (built once with its tests: the programs a package is made from are the ones
# tested), that build installed into a temporary prefix, packaged and checked, then the Windows build's
# suites under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# Every build here treats a warning as an error, the Windows one too (scripts/test-windows.sh).
export REELWRIGHT_WERROR=ON
# Each stage's heading says when it began, so a slow stage shows in the log.
stage() { printf '== %s (at %d:%02d)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)); }

stage "the layers of the tree and the sources' layout"
scripts/check-layers.sh
scripts/check-format.sh

stage "fuzzing the film reader"
cmake --preset fuzz -DREELWRIGHT_WERROR=ON >/dev/null
cmake --build --preset fuzz -j "$jobs" --target film_reader_fuzzer
fuzz/run-fuzzer.sh build/fuzz 60

stage "the suite under AddressSanitizer and UBSan"
cmake --preset asan -DREELWRIGHT_WERROR=ON >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" --timeout 300

stage "the suite, in the release build the package is made from"
cmake --preset release-tests -DREELWRIGHT_WERROR=ON >/dev/null
cmake --build --preset release-tests -j "$jobs"
ctest --preset release-tests -j "$jobs" --timeout 300

stage "the installed program and its package, from the same build"
scripts/check-install.sh build/release-tests

stage "the Windows build under Wine"
scripts/test-windows.sh
