# SPDX-License-Identifier: MIT
"""Colours as the tests measure them: WCAG 2's contrast ratio, and CIELAB's
chroma, by which a red still looks red."""


def linear(channel):
    """An sRGB channel, 0 to 255, as light: 0 to 1."""
    channel /= 255
    return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    r, g, b = map(linear, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """WCAG 2's contrast ratio of two colours."""
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def chroma(rgb):
    """CIELAB's C*ab, D65 white: 0 for a grey."""
    r, g, b = map(linear, rgb)
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883
    f = [t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116 for t in (x, y, z)]
    return ((500 * (f[0] - f[1])) ** 2 + (200 * (f[1] - f[2])) ** 2) ** 0.5
