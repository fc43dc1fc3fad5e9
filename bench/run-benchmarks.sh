#!/usr/bin/env bash
# Measures the film reader and reelwright-cli against the system's own tools, on files made for the run:
#   - ReadFilmSummary per film (Google Benchmark: in memory, on an open file, open-read-close);
#   - `reelwright-cli info` over 10,000 films against `head -q -c 1024` over the same files;
#   - `reelwright-cli convert` of a 256 MiB MacBinary file, which ends with the output flushed to disk,
#     against `cp --reflink=never` of the same file followed by `sync`, side by side in one run. Target:
#     at most 1.3x;
#   - peak memory (max RSS) of a 1 MiB and a 256 MiB conversion. Target: the same for both.
# Usage: bench/run-benchmarks.sh [RUNS]   (hyperfine runs per command, default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}

# Besides what the build needs:
#   hyperfine: timing the commands
#   time: GNU time, for the peak memory
#   libbenchmark-dev: the in-process benchmark
scripts/setup.sh hyperfine time libbenchmark-dev

cmake --preset bench -DREELWRIGHT_GUI=OFF >/dev/null
cmake --build --preset bench --target reelwright-cli film_summary_benchmark make-bench-files >/dev/null
cli=$PWD/build/bench/cli/reelwright-cli
tools=$PWD/build/bench/bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tools/make-bench-files" films "$work/films" 10000
"$tools/make-bench-files" wrapped "$work/film-1M.mac" 1
"$tools/make-bench-files" wrapped "$work/film-256M.mac" 256

echo "== Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"

echo
echo "== ReadFilmSummary, one MacBinary film with 8 players"
"$tools/film_summary_benchmark" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

echo
echo "== info over 10,000 films (each command runs once over all of them)"
cd "$work/films"
hyperfine --warmup 2 --runs "$runs" --style basic \
  "$cli info * >/dev/null" \
  "$cli info --json * >/dev/null" \
  "head -q -c 1024 * >/dev/null"

echo
echo "== Conversion of a 256 MiB MacBinary file, on disk (output removed and everything flushed before each run)"
cd "$work"
hyperfine --warmup 1 --runs "$runs" --style basic --export-csv "$work/convert.csv" \
  --prepare "rm -f $work/out; sync" \
  -n convert "$cli convert $work/film-256M.mac -o $work/out" \
  -n "cp + sync" "cp --reflink=never $work/film-256M.mac $work/out && sync"
# hyperfine's CSV: command,mean,stddev,median,user,system,min,max (seconds).
awk -F, 'NR > 1 { median[$1] = $4 }
  END {
    r = median["convert"] / median["cp + sync"]
    printf "convert / (cp + sync), medians: %.2fx (target: at most 1.3x) -> %s\n", r, r <= 1.3 ? "within target" : "OVER TARGET"
  }' "$work/convert.csv"

echo
echo "== Peak memory (max RSS, KiB)"
for size in 1M 256M; do
  rm -f "$work/out"
  rss=$(/usr/bin/time -f %M "$cli" convert "$work/film-$size.mac" -o "$work/out" 2>&1 >/dev/null)
  rm -f "$work/out"
  cp_rss=$(/usr/bin/time -f %M cp --reflink=never "$work/film-$size.mac" "$work/out" 2>&1)
  echo "convert of a $size film: $rss KiB (cp: $cp_rss KiB)"
done
