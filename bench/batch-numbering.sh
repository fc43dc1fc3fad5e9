#!/usr/bin/env bash
# Numbering many films of one name against naming them apart: `reelwright-cli convert --into` over 2,000
# MacBinary films, once with --template "{map}" (one map: every film after the first takes a number) and
# once with --template "{name}" (every film its own name), each into an empty folder, timed alike.
# Goal: one map costs at most 1.2x the distinct names.
# Usage: bench/batch-numbering.sh [CLI] [FILMS] [ROUNDS]   (default: the release-tests build, 2000, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/release-tests/cli/reelwright-cli}")
count=${2:-2000}
rounds=${3:-5}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/films" "$count" <<'EOF_PY'
import os, struct, sys
folder, count = sys.argv[1], int(sys.argv[2])
os.makedirs(folder)
for i in range(count):
    film = bytearray(172 + 2 * 108 + 2000)
    name = b"Film %d" % i
    film[0:len(name)] = name
    film[32:36], film[60:64], film[112:116], film[141] = b"reco", b"myth", b"crbr", 2
    header = bytearray(128)
    header[1] = 6
    header[2:8] = b"f.film"
    header[83:87] = struct.pack(">I", len(film))
    with open(os.path.join(folder, "f%05d.bin" % i), "wb") as out:
        out.write(bytes(header) + bytes(film) + bytes(-len(film) % 128))
EOF_PY

cd "$work/films"
run() {  # template -> seconds
  rm -rf "$work/out" && mkdir "$work/out"
  local start end
  start=$(date +%s.%N)
  "$cli" convert --into "$work/out" --template "$1" -- * >/dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
one=() distinct=()
for ((round = 0; round < rounds; round++)); do
  one+=("$(run "{map}")")
  distinct+=("$(run "{name}")")
done
one_median=$(printf '%s\n' "${one[@]}" | median)
distinct_median=$(printf '%s\n' "${distinct[@]}" | median)
echo "$count films, medians of $rounds rounds: one map ${one_median} s, distinct names ${distinct_median} s"
echo "one map / distinct names: $(echo "scale=3; $one_median / $distinct_median" | bc) (goal: at most 1.2)"
