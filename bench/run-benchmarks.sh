#!/usr/bin/env bash
# Measures the film reader and reelwright-cli against the system's own tools, on files made for the run:
#   - ReadFilmSummary per film (Google Benchmark: in memory, on an open file, open-read-close);
#   - `reelwright-cli info` and `info --json` over 10,000 films against `head -q -c 1024` over the same files,
#     in processor time (user + system), side by side in one run. Goals: text at most 1.5x head, JSON at
#     most 1.15x text; once more interleaved (medians over rounds in a new order each), beside open-lock-read,
#     which makes only the system calls info may not drop. Then where the time goes: the system calls per file
#     (strace -c) and the tool's own time per file, reading a file and writing its lines (film_summary_benchmark);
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
#   strace: counting the system calls info makes per file
scripts/setup.sh hyperfine time libbenchmark-dev strace

cmake --preset bench -DREELWRIGHT_GUI=OFF >/dev/null
cmake --build --preset bench --target reelwright-cli film_summary_benchmark make-bench-files open-lock-read >/dev/null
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
echo "== info over 10,000 films, processor time (user + system); each command runs once over all of them"
cd "$work/films"
hyperfine --warmup 2 --runs "$runs" --style basic --export-json "$work/info.json" \
  -n text "$cli info * >/dev/null" \
  -n json "$cli info --json * >/dev/null" \
  -n head "head -q -c 1024 * >/dev/null" >/dev/null
python3 - "$work/info.json" <<'EOF_PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
cpu = {name: (r["user"] + r["system"]) * 1000 for name, r in results.items()}
for name in ("head", "text", "json"):
    r = results[name]
    print(f"{name:5} {cpu[name]:7.1f} ms  (user {r['user'] * 1000:6.1f}, system {r['system'] * 1000:6.1f}; wall {r['mean'] * 1000:6.1f})")
def verdict(ratio, goal):
    return f"{ratio:.2f}x (goal: at most {goal}x) -> " + ("within the goal" if ratio <= goal else "OVER THE GOAL")
print("text / head:", verdict(cpu["text"] / cpu["head"], 1.5))
print("json / text:", verdict(cpu["json"] / cpu["text"], 1.15))
EOF_PY

echo
echo "== the same, interleaved: 20 rounds, the commands in a new order each round, medians of each run's processor time"
# On a shared machine the load drifts during hyperfine's runs of one command; interleaving spreads it over all.
# open-lock-read does only what info may not drop: open, fstat (the check that refuses devices), flock (the
# exclusive-use lock), one read, close.
python3 - "$cli" "$tools/open-lock-read" <<'EOF_PY'
import os, random, statistics, subprocess, sys
cli, floor = sys.argv[1], sys.argv[2]
files = sorted(os.listdir("."))
commands = {"head": ["head", "-q", "-c", "1024", *files], "open-lock-read": [floor, *files],
            "text": [cli, "info", *files], "json": [cli, "info", "--json", *files]}
times = {name: [] for name in commands}
with open(os.devnull, "w") as null:
    for _ in range(20):
        for name in random.sample(list(commands), len(commands)):
            child = subprocess.Popen(commands[name], stdout=null)
            _, _, usage = os.wait4(child.pid, 0)
            times[name].append((usage.ru_utime + usage.ru_stime, usage.ru_utime, usage.ru_stime))
median = {name: [statistics.median(run[i] for run in runs) * 1000 for i in range(3)] for name, runs in times.items()}
for name, (cpu, user, system) in median.items():
    print(f"{name:14} {cpu:7.1f} ms  (user {user:6.1f}, system {system:6.1f})")
def verdict(ratio, goal):
    return f"{ratio:.2f}x (goal: at most {goal}x) -> " + ("within the goal" if ratio <= goal else "OVER THE GOAL")
print("text / head:", verdict(median["text"][0] / median["head"][0], 1.5))
print("json / text:", verdict(median["json"][0] / median["text"][0], 1.15))
print(f"open-lock-read / head: {median['open-lock-read'][0] / median['head'][0]:.2f}x (the floor the lock and the device check set)")
EOF_PY

echo
echo "== system calls per file, over 1,000 of the films (strace -c)"
files=(film[0-9]*)
files=("${files[@]:0:1000}")
for command in "$cli info" "$cli info --json" "head -q -c 1024"; do
  strace -f -c -o "$work/strace.txt" $command "${files[@]}" >/dev/null
  # strace's table: % time, seconds, usecs/call, calls, errors (sometimes empty), syscall.
  echo "$command:" "$(awk '$NF ~ /^(openat|newfstatat|fstat|flock|read|lseek|close)$/ { printf "%s %.2f  ", $NF, $4 / 1000 }' "$work/strace.txt")"
done

echo
echo "== info's own time per file: reading a file (summary, wrapper, raw header), writing its lines"
"$tools/film_summary_benchmark" --benchmark_filter='Info' --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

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
