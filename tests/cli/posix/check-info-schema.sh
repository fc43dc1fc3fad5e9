#!/usr/bin/env bash
# Usage: check-info-schema.sh CLI_TESTS SCHEMA
# Runs the info suites of CLI_TESTS, keeping every line their info --json runs print, and validates all of
# them against SCHEMA in one python3-jsonschema process.
set -euo pipefail
lines=$(mktemp)
trap 'rm -f "$lines"' EXIT
REELWRIGHT_INFO_JSON_LINES=$lines "$1" --gtest_filter='Info*' --gtest_brief=1 >/dev/null
python3 - "$2" "$lines" <<'EOF_PY'
import json, sys
import jsonschema

with open(sys.argv[1]) as f:
    schema = json.load(f)
validator = jsonschema.Draft202012Validator(schema)
validator.check_schema(schema)
failures = 0
with open(sys.argv[2], encoding="utf-8") as f:
    lines = f.read().splitlines()
for number, line in enumerate(lines, 1):
    for error in validator.iter_errors(json.loads(line)):
        failures += 1
        print(f"line {number}: {error.message} at {list(error.absolute_path)}\n  {line}")
print(f"{len(lines)} lines of info --json checked against the schema, {failures} errors")
sys.exit(1 if failures or not lines else 0)
EOF_PY
