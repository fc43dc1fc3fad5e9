#!/usr/bin/python3
"""Measures how well text stands out in a screenshot: within the given rectangle of a PNG, the background
is the commonest colour and the text colour the one that differs most from it in luminance; prints both
and their contrast ratio (1 to 21; 4.5 is the least for readable text).

    scripts/trials/measure-contrast.py SHOT.png X Y WIDTH HEIGHT

Needs ImageMagick's convert, which the screenshot scripts install.
"""
import collections
import subprocess
import sys


def luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    shot, x, y, width, height = sys.argv[1], *map(int, sys.argv[2:])
    raw = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    pixels = [tuple(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3)]
    background = collections.Counter(pixels).most_common(1)[0][0]
    text = max(pixels, key=lambda p: abs(luminance(p) - luminance(background)))
    print(f"background #{bytes(background).hex()}, text #{bytes(text).hex()}, "
          f"contrast {contrast(text, background):.2f}:1")


main()
