#!/usr/bin/env python3
"""Checks the relative links of the project's Markdown pages: every linked file exists (relative to the
page that links it, or to the project root for a target beginning with "/"), and every #anchor names a
heading of the linked page, by GitHub's rule for heading anchors. Links with a scheme (https:, mailto:)
are not followed; links inside code are not links.

    scripts/check-links.py [PAGE...]    default: README.md, scripts/README.md, bench/README.md, docs/*.md

Prints each broken link as PAGE:LINE: TARGET: REASON and exits 1 when there is any; otherwise prints one
line that says how many links it checked.
"""
import re
import sys
import unicodedata
from pathlib import Path
from urllib.parse import unquote

ROOT = Path(__file__).resolve().parent.parent

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
ATX_HEADING = re.compile(r"^ {0,3}#{1,6}(?:[ \t]+(.*?))?(?:[ \t]+#+)?[ \t]*$")
HTML_ANCHOR = re.compile(r"""<a\s[^>]*\b(?:id|name)\s*=\s*["']([^"']+)["']""", re.IGNORECASE)
HTML_ID = re.compile(r"""\b(?:id|name)\s*=\s*["']([^"']+)["']""", re.IGNORECASE)
# Every inline link and picture ends its text with "](": what follows is the target.
INLINE_TARGET = re.compile(r"\]\(\s*(<[^>]*>|[^)\s]+)")
REFERENCE_DEFINITION = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")
LINE_ANCHOR = re.compile(r"^L(\d+)(?:-L(\d+))?$")


def prose_lines(text):
    """The page's lines outside fenced code, with code spans blanked, as (number, line)."""
    fence = None
    for number, line in enumerate(text.splitlines(), 1):
        opening = FENCE.match(line)
        if fence:
            if opening and opening.group(1)[0] == fence[0] and len(opening.group(1)) >= len(fence):
                fence = None
            continue
        if opening:
            fence = opening.group(1)
            continue
        yield number, CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)


def slug(heading):
    """GitHub's anchor for a heading: its text as shown, in lower case, with every character that is not a
    letter, digit, mark, "-" or "_" dropped and each space made "-"."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # links and pictures: their text
    text = re.sub(r"<[^>]+>", "", text).replace("`", "")
    kept = (c for c in text.lower() if c in "-_ " or unicodedata.category(c)[0] in "LNM")
    return "".join(kept).replace(" ", "-")


def anchors(page):
    """The anchors a Markdown page has: its headings' (a repeated one numbered as GitHub numbers it) and
    those of its HTML anchors."""
    found, seen = set(), {}
    text = page.read_text(encoding="utf-8")
    for _, line in prose_lines(text):
        found.update(HTML_ANCHOR.findall(line))
        heading = ATX_HEADING.match(line)
        if not heading:
            continue
        base = slug(heading.group(1) or "")
        count = seen.get(base, 0)
        seen[base] = count + 1
        found.add(base if count == 0 else f"{base}-{count}")
    return found


def anchor_problem(target, anchor):
    """Why anchor is not found in target, or None."""
    if target.suffix.lower() == ".md":
        return None if anchor in anchors(target) else "no heading with this anchor"
    if target.suffix.lower() in (".html", ".htm"):
        return None if anchor in HTML_ID.findall(target.read_text(encoding="utf-8")) else "no element with this id"
    lines = LINE_ANCHOR.match(anchor)
    if lines and target.is_file():
        count = len(target.read_bytes().splitlines())
        if all(int(n) <= count for n in lines.groups() if n):
            return None
        return f"the file has {count} lines"
    return "an anchor into a file that has no headings"


def link_targets(text):
    for number, line in prose_lines(text):
        for pattern in (INLINE_TARGET, REFERENCE_DEFINITION):
            for match in pattern.finditer(line):
                yield number, match.group(1).strip("<>")


def check_page(page, shown):
    """The broken links of page as report lines, and how many relative links it has."""
    problems, checked = [], 0
    for number, link in link_targets(page.read_text(encoding="utf-8")):
        if SCHEME.match(link):
            continue
        checked += 1
        path, _, anchor = link.partition("#")
        path = unquote(path)
        if not path:
            target = page
        elif path.startswith("/"):
            target = ROOT / path.lstrip("/")
        else:
            target = page.parent / path
        if not target.exists():
            reason = "no such file"
        elif anchor:
            reason = anchor_problem(target, unquote(anchor))
        else:
            reason = None
        if reason:
            problems.append(f"{shown}:{number}: {link}: {reason}")
    return problems, checked


def default_pages():
    pages = [ROOT / "README.md", ROOT / "scripts" / "README.md", ROOT / "bench" / "README.md"]
    return pages + sorted((ROOT / "docs").glob("*.md"))


def main(arguments):
    pages = [Path(a) for a in arguments] or default_pages()
    problems, checked = [], 0
    for page in pages:
        try:
            shown = page.resolve().relative_to(ROOT)
        except ValueError:
            shown = page
        if not page.is_file():
            problems.append(f"{shown}:0: {shown}: the page itself is missing")
            continue
        page_problems, page_checked = check_page(page, shown)
        problems += page_problems
        checked += page_checked
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-links: {len(problems)} broken of {checked} links in {len(pages)} pages", file=sys.stderr)
        return 1
    print(f"check-links: {checked} links in {len(pages)} pages, every one found")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
