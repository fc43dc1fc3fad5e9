#!/usr/bin/env bash
# Figures of the film browser (not part of CI; the suites use folders of tens of files):
#   - listing 10,000 films to the last row: the browser opened over the running main dialog until its list
#     holds every row (browser_bench.cpp, wall time in the program) against `reelwright-cli info --json`
#     over the same files (wall time of the whole command). Goal: at most 1.5x;
#   - resident memory after listing them, against the empty browser. Goal: under 30 MiB more;
#   - converting 1,000 films: the batch's per-file work (FilmBatch, batch_convert.cpp) against
#     `reelwright-cli convert --into` of the same files, outputs into an empty folder each run;
#   - the soak: 10,000 films opened one after another from the browser into the main dialog (a row
#     selected, Enter); resident memory and open descriptors every hundred opens must be level after the
#     first hundred.
# Usage: bench/browser/run-benchmarks.sh [RUNS] [SOAK_OPENS]   (timed runs per command, default 5; opens, 10000)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
opens=${2:-10000}

# Besides what the build needs:
#   hyperfine: timing the commands
#   libbenchmark-dev: the project's benchmarks, which come with the test seams and make-bench-files
scripts/setup.sh --tests hyperfine libbenchmark-dev

# One build, so the program, its drivers and the command-line tool are optimised alike.
cmake -S bench/browser -B build/browser-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/browser-bench --target reelwright-cli make-bench-files batch_convert browser_bench >/dev/null
cli=$PWD/build/browser-bench/reelwright/cli/reelwright-cli
make_files=$PWD/build/browser-bench/reelwright/bench/make-bench-files
batch=$PWD/build/browser-bench/batch_convert
browser=$PWD/build/browser-bench/browser_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_files" films "$work/films" 10000
mkdir "$work/thousand"
films=("$work"/films/*)
cp "${films[@]:0:1000}" "$work/thousand/"

echo "== Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "== Listing 10,000 films to the last row; resident memory"
cd "$work/films"
hyperfine --warmup 1 --runs "$runs" --style basic --export-json "$work/info.json" \
  -n "info --json" "$cli info --json * >/dev/null" >/dev/null
for ((run = 1; run <= runs; run++)); do
  "$browser" list "$work/films" 10000 2>/dev/null | tee -a "$work/browser.txt"
done
python3 - "$work/info.json" "$work/browser.txt" <<'EOF_PY'
import json, re, statistics, sys
info = json.load(open(sys.argv[1]))["results"][0]["median"]
text = open(sys.argv[2]).read()
times = [float(t) for t in re.findall(r"to the last row: ([0-9.]+) s", text)]
grown = [float(m) for m in re.findall(r"difference (-?[0-9.]+) MiB", text)]
if not times:
    print("no listing figure: the browser did not list every row")
    sys.exit(0)
browser = statistics.median(times)
ratio = browser / info
print(f"browser {browser * 1000:.0f} ms (median of {len(times)}), info --json {info * 1000:.0f} ms (median): "
      f"{ratio:.2f}x (goal: at most 1.5x) -> " + ("within the goal" if ratio <= 1.5 else "OVER THE GOAL"))
print(f"memory after listing, above the empty browser: {max(grown):.1f} MiB at most "
      "(goal: under 30 MiB) -> " + ("within the goal" if max(grown) < 30 else "OVER THE GOAL"))
EOF_PY

echo
echo "== Converting 1,000 films into an empty folder"
cd "$work/thousand"
# The bare films among them are refused by both, as the main dialog refuses them (exit status 1).
hyperfine --warmup 1 --runs "$runs" --style basic --ignore-failure --export-json "$work/convert.json" \
  --prepare "rm -rf $work/out && mkdir $work/out" \
  -n batch "$batch $work/out * 2>/dev/null" \
  -n "convert --into" "$cli convert --into $work/out * >/dev/null 2>&1" >/dev/null
python3 - "$work/convert.json" <<'EOF_PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
b, c = r["batch"]["median"], r["convert --into"]["median"]
print(f"batch {b * 1000:.0f} ms, convert --into {c * 1000:.0f} ms (medians): {b / c:.2f}x")
EOF_PY

echo
echo "== Soak: $opens films opened one after another from the browser into the main dialog"
"$browser" soak "$work/films" 10000 "$opens" 2>/dev/null
