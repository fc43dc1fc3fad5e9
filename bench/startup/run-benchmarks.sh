#!/usr/bin/env bash
# Measures the program itself:
#   - start-up against a bare Qt dialog (bare_dialog.cpp), both started the same way on the same virtual
#     display and built to end right after their first paint (ExitAfterFirstPaint.cpp): the time from start
#     to first paint (hyperfine, a fresh process each run, file caches warm) and the peak memory (maximum
#     resident set size from GNU time, the median of nine runs). Target: Reelwright within 1.2x of the bare
#     dialog on both figures;
#   - start-up with a settings store of 1 MiB, the largest it reads, against an empty one (the same timing).
#     Target: within 1.2x;
#   - the Open command on a 256 MiB film and on a 1 KiB one (open_film_bench.cpp): its time and the bytes it
#     reads. Target: under 5 ms, header reads only.
# Usage: bench/startup/run-benchmarks.sh [RUNS]   (timed starts per program and opens per film, default 30)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-30}

# Besides what the build needs:
#   hyperfine: timing the starts
#   time: GNU time, for the peak memory
scripts/setup.sh --tests hyperfine time

# One build, so the program and the bare dialog are optimised alike.
cmake -S bench/startup -B build/startup -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/startup --target reelwright_first_paint bare_dialog open_film_bench >/dev/null
reelwright=$PWD/build/startup/first-paint/reelwright
bare=$PWD/build/startup/bare_dialog

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config  # a setting store of its own; the user's is not touched

# An empty settings store, and one of 1 MiB: the program's value among some 36,000 others in its key.
mkdir -p "$work/config/reelwright" "$work/large-config/reelwright"
: >"$work/config/reelwright/user.reg"
awk 'BEGIN {
  s = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quorbel Software\\Reelwright\\Settings]\n" \
      "\"Extended Character Warning\"=dword:00000001\n"
  printf "%s", s
  for (i = 0; length(s) + 29 * (i + 1) <= 1048576; i++) printf "\"Value %05d\"=dword:%08x\n", i, i
}' >"$work/large-config/reelwright/user.reg"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  reelwright=$1 bare=$2 runs=$3 work=$4
  hyperfine -N --style basic --warmup 3 --runs "$runs" --export-csv "$work/times.csv" \
    -n reelwright "$reelwright" -n bare_dialog "$bare" >/dev/null
  for name in reelwright bare_dialog; do
    program=$reelwright; [[ $name == bare_dialog ]] && program=$bare
    for _ in $(seq 9); do /usr/bin/time -f %M "$program" 2>&1 >/dev/null | tail -1; done \
      | sort -n | awk -v name="$name" "{ kb[NR] = \$1 } END { print name, kb[int((NR + 1) / 2)] }" >>"$work/memory.txt"
  done
  hyperfine -N --style basic --warmup 3 --runs "$runs" --export-csv "$work/store.csv" \
    -n empty "env XDG_CONFIG_HOME=$work/config $reelwright" \
    -n 1MiB "env XDG_CONFIG_HOME=$work/large-config $reelwright" >/dev/null
' startup "$reelwright" "$bare" "$runs" "$work"

# hyperfine's CSV: command,mean,stddev,median,user,system,min,max (seconds). Wall time suffers from whatever
# else the machine runs; the processor time (user + system) much less.
awk -F, -v memory="$work/memory.txt" '
  BEGIN { while ((getline line < memory) > 0) { split(line, f, " "); kb[f[1]] = f[2] } }
  NR > 1 { median[$1] = $4 * 1000; spread[$1] = $3 * 1000; cpu[$1] = ($5 + $6) * 1000 }
  END {
    printf "%-12s %22s %16s %14s\n", "program", "start to paint (wall)", "processor time", "peak memory"
    for (name in median)
      printf "%-12s %12.1f ms +-%4.1f %13.1f ms %10d KiB\n", name, median[name], spread[name], cpu[name], kb[name]
    t = median["reelwright"] / median["bare_dialog"]; c = cpu["reelwright"] / cpu["bare_dialog"]
    m = kb["reelwright"] / kb["bare_dialog"]
    printf "reelwright / bare_dialog: wall %.2fx, processor %.2fx, memory %.2fx (target: at most 1.2x) -> %s\n",
           t, c, m, (t <= 1.2 && m <= 1.2) ? "within target" : "OVER TARGET"
  }' "$work/times.csv"

awk -F, 'NR > 1 { median[$1] = $4 * 1000; cpu[$1] = ($5 + $6) * 1000 }
  END {
    t = median["1MiB"] / median["empty"]; c = cpu["1MiB"] / cpu["empty"]
    printf "start to paint with a 1 MiB settings store: %.1f ms, processor %.1f ms; empty store: %.1f ms, %.1f ms\n",
           median["1MiB"], cpu["1MiB"], median["empty"], cpu["empty"]
    printf "1 MiB / empty store: wall %.2fx, processor %.2fx (target: at most 1.2x) -> %s\n", t, c,
           t <= 1.2 ? "within target" : "OVER TARGET"
  }' "$work/store.csv"

echo
echo "== the Open command"
build/startup/open_film_bench "$runs" 2>/dev/null
