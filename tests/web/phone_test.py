#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page on a phone: Chromium's mobile viewport of 390 x 844 CSS pixels at
a device pixel ratio of 3, a touch screen and no mouse. The window fills the
screen's width, every tap target at least 24 CSS pixels, upright and on its
side, with nothing to scroll sideways; a finger taps the check boxes (the
very first tap too), drags a thumb with the result following, and two
fingers pinch the page larger.
  phone_test.py PAGE_FOLDER
"""
import sys
import time

import page_session as web

WIDTH, HEIGHT, RATIO = 390, 844, 3

# What a finger taps, and how large each is on the screen.
TARGETS = """return Object.fromEntries(['cbStream(1)', 'cbStream(2)', 'cbAudioBR', 'txtCDSize', 'scrCDSize']
    .map(name => [name, control(name)]).concat([['box', control('cbStream(1)').querySelector('input')],
                  ['arrow', control('scrCDSize').querySelector('.arrow')]])
    .map(([name, e]) => { const r = e.getBoundingClientRect(); return [name, Math.min(r.width, r.height)]; }));"""


def fits(page, width, what):
    shown = page.execute("""const r = window_element().getBoundingClientRect();
        return {window: [r.left, r.width], wide: document.documentElement.scrollWidth};""")
    left, window_width = shown["window"]
    smallest = page.execute(TARGETS)
    checks.expect(shown["wide"] <= width and left >= 0 and left + window_width <= width,
                  f"{what}: nothing scrolls sideways ({shown})")
    checks.expect(min(smallest.values()) >= 24, f"{what}: every tap target is at least 24 CSS pixels ({smallest})")
    return window_width


checks = web.Checks()
with web.served(sys.argv[1], ratio=RATIO, width=WIDTH, height=HEIGHT, phone=True) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    touch = page.execute("return {touch: navigator.maxTouchPoints, fine: matchMedia('(any-pointer: fine)').matches};")
    checks.expect(touch["touch"] > 0 and not touch["fine"], "the browser has a touch screen and no mouse")
    width = fits(page, WIDTH, "upright")
    checks.expect(width >= 0.9 * WIDTH, f"the window fills the screen's width, about twice its size ({width})")
    scale = width / web.WINDOW_SIZE[0]

    def tap(name):
        x, y = web.middle(name)
        page.tap_at(x * scale, y * scale)

    for what, name, expected in (("the first tap, on Audio 2: that track off", "cbStream(2)", "1710 KBit/S"),
                                 ("a tap on Audio 2 again: on", "cbStream(2)", "1561 KBit/S"),
                                 ("a tap on Audio 1: off", "cbStream(1)", "1710 KBit/S")):
        tap(name)
        result = page.result_until(expected)
        checks.expect(result == expected, f"{what}: {result!r}")

    # A tap on the disc's trough right of its thumb: a minute more, the
    # thumb where the step puts it, not under the finger.
    x, y, w, h = web.DESIGN_PLACES["scrCDSize"]
    page.tap_at((x + w - 30) * scale, (y + h / 2) * scale)
    stepped = page.bar_value_beyond("scrCDSize", 4800)
    checks.expect(stepped == 4860 and page.text_of("txtCDSize") == "81:00",
                  f"a tap on the trough steps a minute, and the thumb stays ({stepped}, {page.text_of('txtCDSize')!r})")

    # A finger drags the stream's thumb, found where a tap leaves the value,
    # to the left: the result follows it while it moves, before the finger
    # lets go.
    # (The trough as the browser lays it out: in the page's pixels.)
    thumb, middle = web.find_thumb(page, press=lambda page, x, y: page.tap_at(x, y))
    before = page.result()
    page.touch("touchStart", thumb, middle)
    for step in range(1, 6):
        page.touch("touchMove", thumb - 8 * step * scale, middle)
    during = page.result_other_than(before)
    page.touch("touchEnd")
    checks.expect(during not in (None, before), f"dragging the thumb changes the result under the finger "
                                                f"({before!r} → {during!r})")

    # A drag that the browser cancels, as when it takes the touch for a pan,
    # leaves nothing held: the next tap's result is said.
    thumb, middle = web.find_thumb(page, press=lambda page, x, y: page.tap_at(x, y))
    page.touch("touchStart", thumb, middle)
    page.touch("touchMove", thumb - 8 * scale, middle)
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchCancel", "touchPoints": []})
    shown = page.result()
    tap("cbStream(1)")
    result = page.result_other_than(shown)
    said = page.execute("return document.getElementById('spoken-result').textContent;")
    deadline = time.monotonic() + 10
    while result and result not in said and time.monotonic() < deadline:
        time.sleep(0.05)
        said = page.execute("return document.getElementById('spoken-result').textContent;")
    checks.expect(result not in (None, shown) and result in said,
                  f"after a cancelled drag, a tap's result is said ({shown!r} → {result!r}, said {said!r})")

    # Two fingers spread over the window: the page zooms.
    x, y = 90 * scale, 120 * scale
    points = lambda spread: [{"x": page.left + x - spread, "y": page.top + y, "id": 1},
                             {"x": page.left + x + spread, "y": page.top + y, "id": 2}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": points(20)})
    for spread in range(30, 160, 10):
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": points(spread)})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    web.wait_for(driver, "return visualViewport.scale > 1.5", "a pinch to zoom the page", timeout=10)

    # On its side.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": HEIGHT, "height": WIDTH, "deviceScaleFactor": RATIO, "mobile": True})
    driver.refresh()
    page = web.Page(driver)
    fits(page, HEIGHT, "on its side")
checks.exit()
