#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Whether a picture of the result's inside shows the ceiling as a
contrast theme's user must meet it: its commonest colour, the ground, is
the theme's button face, and its ink (the commonest colour far from the
ground) a red that reads at 4.5:1 there, of CIELAB chroma 40 or more.
Prints what it found.
  ceiling_colours.py RESULT.png "R G B"
"""
import collections
import subprocess
import sys


def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    r, g, b = map(linear, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def chroma(rgb):
    r, g, b = map(linear, rgb)
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883
    f = [t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116 for t in (x, y, z)]
    return ((500 * (f[0] - f[1])) ** 2 + (200 * (f[1] - f[2])) ** 2) ** 0.5


data = subprocess.run(["convert", sys.argv[1], "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
pixels = collections.Counter(tuple(data[i:i + 3]) for i in range(0, len(data), 3))
ground = pixels.most_common(1)[0][0]
far = [(count, pixel) for pixel, count in pixels.items() if sum(abs(a - b) for a, b in zip(pixel, ground)) > 150]
ink = max(far)[1] if far else ground
lighter, darker = sorted((luminance(ink), luminance(ground)), reverse=True)
ratio = (lighter + 0.05) / (darker + 0.05)
face = tuple(map(int, sys.argv[2].split()))
print(f"ground {ground}, ink {ink} at {ratio:.2f}:1, chroma {chroma(ink):.0f}")
sys.exit(0 if ground == face and ink[0] > max(ink[1:]) and ratio >= 4.5 and chroma(ink) >= 40 else 1)
