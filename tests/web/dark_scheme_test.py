#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page in a browser that prefers a dark scheme takes a dark palette, as
the desktop program takes the desktop's: every text stays readable, the
labels and fields at 4.5:1 against their ground, the result and its red
ceiling at 3:1, as on Linux.
  dark_scheme_test.py PAGE_FOLDER
"""
import sys

from selenium.webdriver.common.keys import Keys

import page_session as web

checks = web.Checks()


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(channel, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(png):
    """The contrast of a picture's text against its ground: the commonest
    colour is the ground, the colour farthest from it the text."""
    pixels = web.pixels_of(png)
    ground = web.ground_of(pixels)
    lg = luminance(ground)
    best = max(set(pixels), key=lambda p: abs(luminance(p) - lg))
    lt = luminance(best)
    return (max(lg, lt) + 0.05) / (min(lg, lt) + 0.05), ground, best


with web.served(sys.argv[1]) as (driver, server, scratch):
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
    page = web.Page(driver, server.origin)

    def readable(name, least, what):
        ratio, ground, ink = contrast(page.screenshot(f"{scratch}/{name}.png", name, scale=2, inset=2))
        checks.expect(ratio >= least, f"{what}: {ratio:.1f}:1, {ink} on {ground}")
        return ground

    ground = readable("lblX(0)", 4.5, "a heading")
    checks.expect(luminance(ground) < 0.2, f"the window's ground is dark ({ground})")
    readable("lblX(4)", 4.5, "the unit beside a field")
    readable("cbStream(1)", 4.5, "a check box's text")
    readable("txtCDSize", 4.5, "a field's text")
    readable("cbAudioBR", 4.5, "the list's text")
    readable("lblResult", 3, "the result")
    page.click_at(170, 140)
    page.press(Keys.END)
    text, red = page.read_until("lblResult", scratch, "2344 KBit/S")
    checks.expect("2344 KBit/S" in text and red > 0.5, f"the ceiling reads in red: {text!r}, {red:.0%} red")
    readable("lblResult", 3, "the ceiling")
checks.exit()
