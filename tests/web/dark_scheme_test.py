#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page in a browser that prefers a dark scheme takes the browser's dark
system colours, as the desktop program takes the desktop's: every text stays
readable at 4.5:1 against its ground: the labels, the fields, the result and
its ceiling, whose red turns lighter on the dark ground and darker on the
light one, the nearest red that is readable, as on Linux.
  dark_scheme_test.py PAGE_FOLDER
"""
import sys
import time

import page_session as web

checks = web.Checks()


def nearest_readable_red(ink, ground):
    """Whether `ink` is the red nearest the design's (255, 0, 0) that reaches
    4.5:1 on `ground`: that red itself, or one darkened toward black on a light
    ground or lightened toward white on a dark one, a step short of which
    the ratio is missed."""
    r, g, b = ink
    if g != b or r <= g or web.contrast(ink, ground) < 4.5:
        return False
    if ink == [255, 0, 0]:
        return True
    light = web.contrast([0, 0, 0], ground) >= web.contrast([255, 255, 255], ground)
    nearer = [r + 1, 0, 0] if light and g == 0 else [255, g - 1, b - 1] if not light and r == 255 else None
    return nearer is not None and web.contrast(nearer, ground) < 4.5


with web.served(sys.argv[1]) as (driver, server, scratch):
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
    page = web.Page(driver, server.origin)

    def readable(name, least, what):
        ratio, ink, ground = web.text_contrast(page, name)
        checks.expect(ratio >= least, f"{what}: {ratio:.1f}:1, {ink} on {ground}")

    ground = page.colour_of("window", "backgroundColor")
    checks.expect(web.luminance(ground) < 0.2, f"the window's ground is dark ({ground})")
    readable("lblX(0)", 4.5, "a heading")
    readable("lblX(4)", 4.5, "the unit beside a field")
    readable("cbStream(1)", 4.5, "a check box's text")
    readable("txtCDSize", 4.5, "a field's text")
    readable("cbAudioBR", 4.5, "the list's text")
    readable("lblResult", 4.5, "the result")
    page.press("Tab", "End")
    result = page.result_until("2344 KBit/S")
    ink, ground = page.colour_of("lblResult"), page.colour_of("lblResult", "backgroundColor")
    checks.expect(result == "2344 KBit/S" and nearest_readable_red(ink, ground) and ink[1] > 0,
                  f"the ceiling reads in a lighter red: {result!r}, {ink} on {ground}")
    readable("lblResult", 4.5, "the ceiling")

    # The visitor's scheme turns light while the page is open: the ceiling
    # turns the darker red of the light ground.
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-color-scheme", "value": "light"}]})
    deadline = time.monotonic() + 10
    while page.colour_of("lblResult") == ink and time.monotonic() < deadline:
        time.sleep(0.05)
    ink, ground = page.colour_of("lblResult"), page.colour_of("lblResult", "backgroundColor")
    checks.expect(web.luminance(ground) > 0.5 and nearest_readable_red(ink, ground) and ink[1] == 0,
                  f"in a light scheme after the dark one, the ceiling is a darker red: {ink} on {ground}")
checks.exit()
