#!/usr/bin/env bash
# Compares two builds of reelwright-cli on `info` and `info --json` over the same 10,000 films, in
# processor time (user + system): the four commands run interleaved, in a new order each round, and each
# reports the median of its runs. On a machine shared with builds the load drifts; interleaving spreads
# it over both builds alike. Before timing, it checks that both print the same bytes.
# Usage: bench/compare-info.sh OLD_CLI NEW_CLI [ROUNDS]   (default 20 rounds)
# FILMS=FOLDER takes the films from FOLDER instead of making them with the bench preset's make-bench-files.
# OUTPUT_MAY_DIFFER=1 times builds whose output is meant to differ (a member added, a verdict mended).
set -euo pipefail
if (($# < 2)); then
  echo "usage: $0 OLD_CLI NEW_CLI [ROUNDS]" >&2
  exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
rounds=${3:-20}
films=${FILMS:+$(realpath "$FILMS")}
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ -z $films ]]; then
  scripts/setup.sh libbenchmark-dev
  cmake --preset bench -DREELWRIGHT_GUI=OFF >/dev/null
  cmake --build --preset bench --target make-bench-files >/dev/null
  films=$work/films
  build/bench/bench/make-bench-files films "$films" 10000
fi
cd "$films"

for options in "" "--json"; do
  # shellcheck disable=SC2086  # the options are meant to split
  "$old" info $options -- * >"$work/old" 2>&1 || true
  # shellcheck disable=SC2086
  "$new" info $options -- * >"$work/new" 2>&1 || true
  if cmp -s "$work/old" "$work/new"; then
    echo "info${options:+ $options}: the same output ($(wc -c <"$work/new") bytes)"
  elif [[ -n ${OUTPUT_MAY_DIFFER:-} ]]; then
    echo "info${options:+ $options}: outputs differ, as allowed ($(wc -c <"$work/old") and $(wc -c <"$work/new") bytes)"
  else
    echo "info${options:+ $options}: THE OUTPUTS DIFFER" >&2
    exit 1
  fi
done

echo "== $rounds rounds, medians of each run's processor time, in ms for all the films"
python3 - "$old" "$new" "$rounds" <<'EOF_PY'
import os, random, statistics, subprocess, sys
old, new, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
files = sorted(os.listdir("."))
commands = {("text", "old"): [old, "info", "--", *files], ("text", "new"): [new, "info", "--", *files],
            ("json", "old"): [old, "info", "--json", "--", *files], ("json", "new"): [new, "info", "--json", "--", *files]}
times = {name: [] for name in commands}
with open(os.devnull, "w") as null:
    for _ in range(rounds):
        for name in random.sample(list(commands), len(commands)):
            child = subprocess.Popen(commands[name], stdout=null, stderr=null)
            _, _, usage = os.wait4(child.pid, 0)
            times[name].append((usage.ru_utime + usage.ru_stime, usage.ru_utime, usage.ru_stime))
median = {name: [statistics.median(run[i] for run in runs) * 1000 for i in range(3)] for name, runs in times.items()}
for (mode, build), (cpu, user, system) in median.items():
    print(f"{mode} {build}  {cpu:7.1f}  (user {user:6.1f}, system {system:6.1f})")
for mode in ("text", "json"):
    ratio = median[(mode, "new")][0] / median[(mode, "old")][0]
    print(f"{mode}: new / old {ratio:.3f} ({(ratio - 1) * 100:+.1f}%)")
EOF_PY
