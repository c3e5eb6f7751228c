# SPDX-License-Identifier: MIT
"""The page's colours as the tests measure them: a picture's pixels, and a
control's text against its ground as the browser computed them."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from colours import chroma, contrast, luminance  # noqa: E402 (the tests' own)

__all__ = ["chroma", "contrast", "luminance", "pixels_of", "text_contrast"]


def pixels_of(png):
    data = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]


def text_contrast(page, name):
    """A control's text against its own ground, or the window's where it has
    none: (ratio, ink, ground)."""
    ink = page.colour_of(name)
    transparent = page.execute(f"return getComputedStyle(control({name!r})).backgroundColor;") == "rgba(0, 0, 0, 0)"
    ground = page.colour_of("window" if transparent else name, "backgroundColor")
    return contrast(ink, ground), ink, ground
