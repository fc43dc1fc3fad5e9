#!/usr/bin/env bash
# The browser's soak on the system's own windows (not part of CI): browser_bench.cpp built with mingw-w64
# and run under Wine on a virtual display, listing FILMS films (10,000) and then opening OPENS of them one
# after another from the browser into the main dialog (a row selected, Enter). Every hundred opens it prints the
# working set, the handles (GetProcessHandleCount, and the process's entries in the system's handle table),
# the GDI and USER objects (GetGuiResources) and the process's windows; each must be level after the first
# hundred. Under Wine GetProcessHandleCount and GetGuiResources answer 0 (see bench/README.md); on Windows
# itself the same program gives all of them. A screenshot of the running soak is kept.
# Usage: bench/browser/run-windows-soak.sh [OPENS] [FILMS] [SCREENSHOT]
#   (default 10000 opens of 10000 films; screenshot build/browser-bench-windows/soak.png). OPENS 0 times the
#   listing alone, with no screenshot.
set -euo pipefail
cd "$(dirname "$0")/../.."
opens=${1:-10000}
films=${2:-10000}
screenshot=$(realpath -m "${3:-build/browser-bench-windows/soak.png}")

# Besides the Windows build and Wine: libbenchmark-dev, which the bench preset (make-bench-files) needs;
# imagemagick for the screenshot.
scripts/setup.sh --tests g++-mingw-w64-x86-64-posix wine64 fonts-wine xvfb imagemagick libbenchmark-dev

# The films are made on Linux by the bench preset's make-bench-files; the driver is the Linux soak's own,
# built for Windows with the framework's test seams on the system's windows.
cmake --preset bench >/dev/null
cmake --build --preset bench --target make-bench-files >/dev/null
cmake -S bench/browser -B build/browser-bench-windows -G Ninja --toolchain "$PWD/cmake/x86_64-w64-mingw32.cmake" \
  -DCMAKE_BUILD_TYPE=Release -Dnlohmann_json_DIR=/usr/share/cmake/nlohmann_json >/dev/null
cmake --build build/browser-bench-windows --target browser_bench >/dev/null
make_files=$PWD/build/bench/bench/make-bench-files
browser=$PWD/build/browser-bench-windows/browser_bench.exe
mkdir -p "$(dirname "$screenshot")"

source scripts/wine-desktop.sh
"$make_files" films "$scratch/films" "$films"
windows_films=$("$wine" winepath -w "$scratch/films" 2>/dev/null | tr -d '\r')

echo "== Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg); $("$wine" --version)"
echo "== Soak under Wine: $films films listed, $opens opened one after another from the browser into the main dialog"
"$wine" "$browser" soak "$windows_films" "$films" "$opens" >"$scratch/soak.txt" 2>/dev/null &
bench=$!
tail -f --pid="$bench" "$scratch/soak.txt" &
shown=$!
# Once the soak has begun (its table's heading is out), the screen shows the two windows being driven.
until grep -q '^ *opens' "$scratch/soak.txt" || ! kill -0 "$bench" 2>/dev/null; do sleep 1; done
if ((opens > 0)); then
  sleep 5
  import -window root "$screenshot" && echo "== screenshot of the running soak: $screenshot"
fi
wait "$bench"
wait "$shown"
