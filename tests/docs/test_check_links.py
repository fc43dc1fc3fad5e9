#!/usr/bin/env python3
"""scripts/check-links.py on pages made here: it reports a missing file and a missing heading, with the page
and line of each, and passes pages whose links all hold."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parent.parent.parent / "scripts" / "check-links.py"


def run(folder, *pages):
    return subprocess.run([sys.executable, CHECKER, *(str(folder / p) for p in pages)],
                          capture_output=True, text=True)


class CheckLinksTest(unittest.TestCase):
    def setUp(self):
        temporary = tempfile.TemporaryDirectory()
        self.addCleanup(temporary.cleanup)
        self.folder = Path(temporary.name)
        (self.folder / "docs").mkdir()
        (self.folder / "docs" / "other.md").write_text("# Other page\n\n## Files & folders (all of them)\n\n## Step\n\n## Step\n")

    def test_a_missing_file_and_a_missing_heading_are_reported(self):
        (self.folder / "README.md").write_text(
            "# Title\n\n[gone](docs/gone.md)\n\nSee [the map](docs/other.md#no-such-heading).\n")
        result = run(self.folder, "README.md")
        self.assertEqual(result.returncode, 1)
        page = self.folder / "README.md"
        self.assertEqual(result.stdout.splitlines(), [
            f"{page}:3: docs/gone.md: no such file",
            f"{page}:5: docs/other.md#no-such-heading: no heading with this anchor",
        ])

    def test_links_that_hold_pass(self):
        (self.folder / "README.md").write_text(
            "# Title\n\n"
            "[files](docs/other.md#files--folders-all-of-them), [second step](docs/other.md#step-1),\n"
            "[here](#title), [folder](docs/), [web](https://example.com/missing.md), [mail](mailto:a@b.c)\n\n"
            "`[in code](missing.md)`\n\n```\n[in a block](missing.md)\n```\n")
        result = run(self.folder, "README.md")
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("4 links", result.stdout)


if __name__ == "__main__":
    unittest.main()
