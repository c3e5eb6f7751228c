#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every text of the window reads at 4.5:1 in light and dark, and the
ceiling is told by more than its colour, there and in
Chromium under forced colours (a contrast theme) too: at 2533 s and at
2532 s the stream gives the same text, computed and at the ceiling, and the
ceiling's strokes are heavier in the pixels the browser draws, whatever the
colours. Its tool-tip says why it is red; its ink is a red that still looks
red (CIELAB chroma 40 or more) and reads at 4.5:1 on its ground.
  ceiling_cue_test.py PAGE_FOLDER chromium|firefox|webkit
"""
import collections
import os
import subprocess
import sys
import time

import engine_pixels
import page_session as web

ENGINE = sys.argv[2]
session = web.engine_session(ENGINE)
checks = web.Checks()
DESIGN_TOOL_TIP = "Video-Bitrate zum Füllen des Rohlings"


def ink_pixels(page, path):
    """How many pixels inside the result's frame are ink: far from its
    ground, the commonest colour there, whichever colours the two are."""
    left, top, width, height = page.execute("""const r = control('lblResult').getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];""")
    ratio = page.execute("return devicePixelRatio;")
    origin_x, origin_y = page.viewport_screenshot(path)
    inset = 3  # the frame and the pixel it may blend into
    crop = f"{round((width - 2 * inset) * ratio)}x{round((height - 2 * inset) * ratio)}" \
           f"+{round(origin_x + (left + inset) * ratio)}+{round(origin_y + (top + inset) * ratio)}"
    subprocess.run(["convert", path, "-crop", crop, "+repage", path], check=True)
    pixels = web.pixels_of(path)
    ground = collections.Counter(pixels).most_common(1)[0][0]
    distances = [sum(abs(p - q) for p, q in zip(pixel, ground)) for pixel in pixels]
    return sum(d > max(distances) / 2 for d in distances)


def stream_at(page, seconds):
    """Moves the stream's bar there by its keys, from the start's 3600 s."""
    page.execute("control('scrMPGSize').querySelector('input').focus();")
    now = page.bar_value("scrMPGSize")
    steps = ["PageUp"] * ((now - seconds) // 30) + ["Left"] * ((now - seconds) % 30) if now > seconds \
        else ["Right"] * (seconds - now)
    page.press(*steps)
    page.value_until("scrMPGSize", lambda value: value == seconds)
    shown = f"{seconds:02d}"  # as the field writes it
    web.wait_for(page.driver, web.FIND_WINDOW + f"return control('txtMPEGSizeinSec').value == '{shown}';",
                 f"the stream's field to show {shown}")


def result_style(page):
    return page.execute("""const e = control('lblResult'), s = getComputedStyle(e);
        return [e.textContent, s.fontWeight, e.title];""")


def eventually(read, holds, timeout=10):
    """What `read` gives once `holds` of it, or when `timeout` seconds have
    passed: the page follows a new scheme in a listener of its own."""
    deadline = time.monotonic() + timeout
    while not holds(value := read()) and time.monotonic() < deadline:
        time.sleep(0.05)
    return value


def ceiling_red(page):
    """The result's ink and ground, and whether the ink is a red that looks
    red and reads at 4.5:1 there."""
    ink, ground = page.colour_of("lblResult"), page.colour_of("lblResult", "backgroundColor")
    return ink, ground, web.chroma(ink) >= 40 and web.contrast(ink, ground) >= 4.5


def ceiling_and_computed(page, scheme, scratch, forced=False):
    what = f"{scheme}{' under forced colours' if forced else ''}"
    if not forced:
        for name in ("lblX(0)", "lblX(4)", "cbStream(1)", "txtCDSize", "cbAudioBR", "lblResult"):
            ratio, ink, ground = eventually(lambda: web.text_contrast(page, name), lambda found: found[0] >= 4.5)
            checks.expect(ratio >= 4.5, f"{what}: {name}'s text reads at {ratio:.1f}:1, {ink} on {ground}")
    stream_at(page, 2533)
    text, weight, title = result_style(page)
    computed_ink = ink_pixels(page, os.path.join(scratch, "computed.png"))
    checks.expect(text == "2344 KBit/S" and weight == "400" and title == DESIGN_TOOL_TIP,
                  f"{what}: at 2533 s the computed {text!r}, weight {weight}, tool-tip {title!r}")
    stream_at(page, 2532)
    ceiling = page.result_until("2344 KBit/S")
    # The weight follows the result's text in the same step of the program.
    _, weight, title = result_style(page)
    ceiling_ink = ink_pixels(page, os.path.join(scratch, "ceiling.png"))
    checks.expect(ceiling == "2344 KBit/S" and weight == "700" and title.startswith("Obergrenze"),
                  f"{what}: at 2532 s the ceiling {ceiling!r}, weight {weight}, tool-tip {title!r}")
    checks.expect(computed_ink > 100 and ceiling_ink > computed_ink * 1.2,
                  f"{what}: the ceiling's strokes are heavier: {ceiling_ink} ink pixels, "
                  f"the computed figure's {computed_ink}")
    if not forced:
        expect_ceiling_red(page, what)
    page.press("Right")  # back under the ceiling, for the next scheme
    page.result_until("2344 KBit/S")
    web.wait_for(page.driver, web.FIND_WINDOW + "return getComputedStyle(control('lblResult')).fontWeight == '400';",
                 "the computed figure's regular weight")


def expect_ceiling_red(page, what):
    ink, ground, red = eventually(lambda: ceiling_red(page), lambda found: found[2])
    checks.expect(red, f"{what}: the ceiling is a red, {ink} of chroma {web.chroma(ink):.0f}, "
                       f"at {web.contrast(ink, ground):.2f}:1 on {ground}")


def widest_ceiling_fits(page):
    """The widest ceiling, with no audio track, in bold within its frame."""
    for box in ("cbStream(1)", "cbStream(2)"):
        page.click(box)
    stream_at(page, 1)
    text = page.result_until("2600 KBit/S")
    needed, room = page.execute("""const e = control('lblResult'), range = document.createRange();
        range.selectNodeContents(e);
        return [range.getBoundingClientRect().width, e.clientWidth];""")
    checks.expect(text == "2600 KBit/S" and result_style(page)[1] == "700" and needed <= room,
                  f"the widest ceiling {text!r} fits in bold: {needed:.1f} of {room} CSS pixels")


if ENGINE == "chromium":
    with session.served(sys.argv[1]) as (driver, server, scratch):
        page = session.Page(driver, server.origin)
        for scheme, forced in (("light", False), ("dark", False), ("light", True), ("dark", True)):
            engine_pixels.emulate_in_chromium(driver, scheme, forced)
            ceiling_and_computed(page, scheme, scratch, forced)
        # The contrast theme ends while the ceiling shows: its red comes back.
        page.press("Left")
        page.result_until("2344 KBit/S")
        engine_pixels.emulate_in_chromium(driver, "dark")
        expect_ceiling_red(page, "dark, once forced colours have ended at the ceiling")
        widest_ceiling_fits(page)
elif ENGINE == "firefox":
    with session.served(sys.argv[1]) as (driver, server, scratch):
        page = session.Page(driver, server.origin)
        for scheme in ("light", "dark"):
            engine_pixels.prefer_in_firefox(driver, scheme)
            ceiling_and_computed(page, scheme, scratch)
        widest_ceiling_fits(page)
else:
    for scheme in ("light", "dark"):
        with session.served(sys.argv[1], dark=scheme == "dark") as (driver, server, scratch):
            page = session.Page(driver, server.origin)
            checks.expect(driver.execute_script(f"return matchMedia('(prefers-color-scheme: {scheme})').matches;"),
                          f"WebKit prefers the {scheme} scheme")
            ceiling_and_computed(page, scheme, scratch)
            widest_ceiling_fits(page)
checks.exit()
