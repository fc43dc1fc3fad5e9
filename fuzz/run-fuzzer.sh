#!/usr/bin/env bash
# Usage: fuzz/run-fuzzer.sh BUILD_DIR SECONDS
# Fuzzes the film reader for SECONDS seconds, starting from a copy of fuzz/corpus (the seeds in the
# repository are never changed). Exits non-zero when the fuzzer finds a crash, leak or wrong result; the
# input that caused it is kept in BUILD_DIR/fuzz-artifacts.
set -euo pipefail
if (($# != 2)); then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build_dir=$1
seconds=$2
here="$(cd "$(dirname "$0")" && pwd)"
fuzzer="$build_dir/fuzz/film_reader_fuzzer"
[[ -x "$fuzzer" ]] || { echo "$fuzzer not found: build the fuzz preset first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$here/corpus" "$work/corpus"
artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"

log="$artifacts/last-run.log"

# Long enough for a film with the largest player count (128 + 172 + 127 records of 108 bytes).
status=0
"$fuzzer" -max_total_time="$seconds" -max_len=16384 -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$work/corpus" >"$log" 2>&1 || status=$?
if ((status != 0)); then
  tail -n 60 "$log" >&2
  echo "film reader fuzzer failed (exit $status); the input is in $artifacts, the full log in $log" >&2
  exit "$status"
fi
grep -E '^(stat::|Done)' "$log" || true
echo "film reader fuzzer: no failure in $seconds s"
