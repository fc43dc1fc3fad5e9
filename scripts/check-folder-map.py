#!/usr/bin/env python3
"""Checks that docs/architecture.md's folder map names every folder git tracks, as `PATH/`, and names no
folder that is gone. Prints each folder missing from the map or named but absent; exits 1 when any is.
    scripts/check-folder-map.py
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MAP = ROOT / "docs" / "architecture.md"


def tracked_folders():
    files = subprocess.run(["git", "ls-files"], cwd=ROOT, check=True, capture_output=True, text=True).stdout
    folders = set()
    for name in files.splitlines():
        parts = name.split("/")[:-1]
        for depth in range(1, len(parts) + 1):
            folders.add("/".join(parts[:depth]) + "/")
    return folders


def mapped_folders():
    section = MAP.read_text(encoding="utf-8").split("## Folder map", 1)[1].split("\n## ", 1)[0]
    return set(re.findall(r"^- `([^`]+/)`", section, re.MULTILINE))


def main():
    tracked, mapped = tracked_folders(), mapped_folders()
    problems = [f"{f}: not in the folder map" for f in sorted(tracked - mapped)]
    problems += [f"{f}: in the folder map but not in the tree" for f in sorted(mapped - tracked)]
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"check-folder-map: all {len(tracked)} folders mapped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
