#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page on a phone: Chromium's mobile viewport of 390 x 844 CSS pixels at
a device pixel ratio of 3, a touch screen and no mouse. The window fits,
sharp; a finger taps the check boxes (the very first tap too), opens the list
and takes an entry, drags a thumb with the result following, and holds a
field for its German context menu; the page neither scrolls, zooms nor
selects text under the finger.
  phone_test.py PAGE_FOLDER
"""
import subprocess
import sys
import time

import page_session as web

WIDTH, HEIGHT, RATIO = 390, 844, 3


checks = web.Checks()
with web.served(sys.argv[1], ratio=RATIO, width=WIDTH, height=HEIGHT, phone=True) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    shown = page.execute("""
        const r = window_element().getBoundingClientRect();
        const canvas = window_element().querySelector('canvas');
        return {window: [r.left, r.top, r.width, r.height], canvas: [canvas.width, canvas.height],
                touch: navigator.maxTouchPoints, fine: matchMedia('(any-pointer: fine)').matches};""")
    print("shown:", shown)
    checks.expect(shown["touch"] > 0 and not shown["fine"], "the browser has a touch screen and no mouse")
    left, top, width, height = shown["window"]
    checks.expect(left >= 0 and top >= 0 and left + width <= WIDTH and top + height <= HEIGHT
                  and abs(left - (WIDTH - width) / 2) <= 1 and abs(top - (HEIGHT - height) / 2) <= 1,
                  f"the window fits the phone's screen, centred ({shown['window']})")
    checks.expect(shown["canvas"] == [180 * RATIO, 263 * RATIO],
                  f"it is painted at the phone's {180 * RATIO} x {263 * RATIO} pixels ({shown['canvas']})")
    shot = page.screenshot(f"{scratch}/window.png")
    size = subprocess.run(["identify", "-format", "%w %h", shot], capture_output=True, text=True).stdout
    checks.expect(size == f"{180 * RATIO} {263 * RATIO}", f"a screenshot of the window is {size} pixels")
    page.result_until("1561 KBit/S", timeout=30)

    # Taps, the very first one on a check box; each result as the desktop's.
    for what, tap, expected in (
            ("the first tap, on Audio 2: that track off", lambda: page.tap_at(*web.middle("cbStream(2)")), "1710 KBit/S"),
            ("a tap on Audio 2 again: on", lambda: page.tap_at(*web.middle("cbStream(2)")), "1561 KBit/S"),
            ("a tap on Audio 1: off", lambda: page.tap_at(*web.middle("cbStream(1)")), "1710 KBit/S")):
        tap()
        result = page.result_until(expected)
        checks.expect(result == expected, f"{what}: {result!r}")

    # The list: a tap opens its pop-up, a tap on an entry takes it.
    page.tap_at(*web.middle("cbAudioBR"))
    entry = page.popup_entry(2)
    checks.expect(entry is not None, "a tap on the list opens its pop-up")
    if entry:
        page.tap_at(*entry)
        result = page.result_until("1673 KBit/S")
        checks.expect(result == "1673 KBit/S", f"a tap on its third entry takes 160 KBit/S: {result!r}")

    # A finger drags the stream's thumb to the left: the result follows it
    # while it moves, before the finger lets go.
    thumb, middle = web.stream_thumb()
    before = page.result()
    page.touch("touchStart", thumb, middle)
    for step in range(1, 6):
        page.touch("touchMove", thumb - 8 * step, middle)
        time.sleep(0.05)
    during = page.result_other_than(before)
    page.touch("touchEnd")
    checks.expect(during not in (None, before), f"dragging the thumb changes the result under the finger "
                                                f"({before!r} → {during!r})")

    # A double tap on the window zooms nothing; nothing scrolled or selected.
    page.tap_at(*web.middle("lblResult"))
    page.tap_at(*web.middle("lblResult"))
    time.sleep(0.5)
    moved = page.execute("""return {scroll: [scrollX, scrollY], scale: visualViewport.scale,
                                    selected: getSelection().toString()};""")
    checks.expect(moved["scroll"] == [0, 0] and moved["scale"] == 1 and moved["selected"] == "",
                  f"the page neither scrolled, zoomed nor selected text under the finger ({moved})")

    # A long press on a field: its context menu, in Qt's German, as a right
    # click gives it on the desktop.
    x, y, w, h = web.DESIGN_PLACES["txtMPGSize"]
    page.touch("touchStart", x + 10, y + h / 2)
    time.sleep(1.5)
    page.touch("touchEnd")
    text, _ = page.read_until((0, 70, 260, 50), scratch, "Alles", timeout=15)
    checks.expect("Alles ausw" in text and "Select" not in text,
                  f"a long press on a field gives its context menu in German ({text!r})")
checks.exit()
