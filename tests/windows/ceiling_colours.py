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
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from colours import chroma, contrast  # noqa: E402 (the tests' own)

data = subprocess.run(["convert", sys.argv[1], "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
pixels = collections.Counter(tuple(data[i:i + 3]) for i in range(0, len(data), 3))
ground = pixels.most_common(1)[0][0]
far = [(count, pixel) for pixel, count in pixels.items() if sum(abs(a - b) for a, b in zip(pixel, ground)) > 150]
ink = max(far)[1] if far else ground
ratio = contrast(ink, ground)
face = tuple(map(int, sys.argv[2].split()))
print(f"ground {ground}, ink {ink} at {ratio:.2f}:1, chroma {chroma(ink):.0f}")
sys.exit(0 if ground == face and ink[0] > max(ink[1:]) and ratio >= 4.5 and chroma(ink) >= 40 else 1)
