#!/usr/bin/env python3
"""scripts/check-layers.sh run over a tree made here, one include at a time: each include that goes the wrong
way between layers is reported with the rule it breaks and fails the check; the includes the layers allow
pass it."""
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent.parent.parent / "scripts" / "check-layers.sh"

# (file, include as written, words of the rule it breaks)
REFUSED = [
    ("film/Reader.cpp", '"../film/FilmLayout.h"', "written relative to the including file"),
    ("app/MainDialog.cpp", '"MainDialog.h"', "written relative to the including file"),
    ("utf8/TextCharacters.cpp", '"film/FilmLayout.h"', "utf8/ uses the standard library and utf8/ only"),
    ("utf8/TextCharacters.cpp", "<QString>", "utf8/ uses the standard library and utf8/ only"),
    ("film/Reader.cpp", '"framework/include/CFile.h"', "film/ uses the standard library, utf8/ and film/ only"),
    ("film/Reader.cpp", "<unistd.h>", "film/ uses the standard library, utf8/ and film/ only"),
    ("framework/common/text/AnsiText.cpp", '"film/FilmLayout.h"', "the framework includes nothing of the program"),
    ("framework/qt/windows/CWnd.cpp", '"app/MainDialog.h"', "the framework includes nothing of the program"),
    ("framework/include/CFile.h", '"framework/common/files/SystemFile.h"', "the public headers include only public headers"),
    ("framework/include/CWnd.h", "<QWidget>", "the public headers include no Qt header"),
    ("framework/common/files/CFile.cpp", '"framework/posix/files/CFile_unix.h"', "common/ uses no one system's implementation"),
    ("framework/common/files/CFile.cpp", "<unistd.h>", "common/ makes no system call of its own and uses no Qt"),
    ("framework/posix/files/CFile_unix.cpp", '"framework/qt/windows/CWnd.h"', "posix/ uses only the public headers"),
    ("framework/posix/files/CFile_unix.cpp", "<QFile>", "posix/ uses no Qt"),
    ("framework/win32/files/CFile_win.cpp", '"framework/posix/files/FileNames.h"', "win32/ uses only the public headers"),
    ("framework/qt/windows/CWnd.cpp", '"framework/win32/windows/CWnd.h"', "qt/ uses only the public headers"),
    ("framework/qt/controls/ListViewControl.cpp", '"framework/qt/accessibility/CaptionNames.h"', "controls do not call accessibility back"),
    ("app/MainDialog.cpp", '"framework/common/files/SystemFile.h"', "the program uses the framework's public headers only"),
    ("app/about/AboutDialog.cpp", '"framework/qt/windows/CWnd.h"', "the program uses the framework's public headers only"),
    ("app/browser/FilmBrowserDialog.cpp", '"cli/InfoReport.h"', "the program includes no test or tool"),
    ("cli/InfoReport.cpp", '"app/MainDialog.h"', "use film/ and the framework's public headers only"),
    ("filmfiles/FilmFileReading.cpp", '"filmbatch/FolderListing.h"', "one file's code does not use the many files' code"),
    ("filmbatch/BatchConversion.cpp", '"cli/InfoReport.h"', "the batch code serves the command-line tool"),
    ("tools/rc/RcParser.cpp", '"framework/include/CFile.h"', "tools/ uses only its own files"),
]

ALLOWED = [
    ("film/FilmConversion.cpp", '"utf8/TextCharacters.h"'),
    ("film/FilmConversion.cpp", "<string_view>"),
    ("framework/common/text/AnsiText.cpp", '"utf8/TextCharacters.h"'),
    ("framework/qt/windows/CWnd.cpp", '"framework/posix/files/FileNames.h"'),
    ("framework/qt/windows/CWnd.cpp", "<QWidget>"),
    ("filmfiles/FilmFileConversion.cpp", '"framework/include/CFile.h"'),
    ("filmbatch/BatchConversion.cpp", '"filmfiles/FilmFileConversion.h"'),
    ("cli/ConvertCommand.cpp", '"filmbatch/BatchConversion.h"'),
    ("app/about/AboutDialog.cpp", '"framework/include/CDialog.h"'),
    ("app/MainDialog.cpp", '"app/about/AboutDialog.h"'),
    ("tests/app/OpenCommandTests.cpp", '"framework/testing/UiTestSeams.h"'),
]


class CheckLayersTest(unittest.TestCase):
    def run_on(self, file, include):
        """The check over a tree holding the script and one source file with one include."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "scripts").mkdir()
            shutil.copy(SCRIPT, root / "scripts" / "check-layers.sh")
            source = root / file
            source.parent.mkdir(parents=True, exist_ok=True)
            source.write_text(f"#pragma once\n\n#include {include}\n")
            subprocess.run(["git", "init", "-q"], cwd=root, check=True)
            subprocess.run(["git", "add", "."], cwd=root, check=True)
            return subprocess.run(["bash", "scripts/check-layers.sh"], cwd=root, capture_output=True, text=True)

    def test_a_wrong_way_include_is_reported_with_its_rule(self):
        for file, include, rule in REFUSED:
            with self.subTest(file=file, include=include):
                result = self.run_on(file, include)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(f"{file}:3: #include {include}: ", result.stdout)
                self.assertIn(rule, result.stdout)

    def test_the_includes_the_layers_allow_pass(self):
        for file, include in ALLOWED:
            with self.subTest(file=file, include=include):
                result = self.run_on(file, include)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
