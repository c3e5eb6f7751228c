#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page in Firefox ESR or in WebKitGTK (Safari's engine) as a person
without a screen reader uses it: German, Tab from the page into the window,
then keys, clicks and a dragged thumb, each followed by the result as the
desktop program computes it, the ceiling in red.
  engine_page_test.py PAGE_FOLDER firefox|webkit
"""
import sys
import time

import page_session as web

if sys.argv[2] == "webkit":
    import webkit_session as session
else:
    import firefox_session as session

checks = web.Checks()
with session.served(sys.argv[1]) as (driver, server, scratch):
    page = session.Page(driver, server.origin)
    checks.expect(page.execute("return document.documentElement.lang") == "de", "the page is German")
    names = page.execute("""return [...window_element().querySelectorAll('[aria-label]')]
                                .map(e => e.getAttribute('aria-label'))
                                .concat([...control('cbAudioBR').labels].map(l => l.textContent));""")
    checks.expect("Länge des Rohlings in Sekunden" in names and "Bitrate Audio" in names,
                  f"its controls have German names ({names})")

    def result_reads(expected, red, what):
        deadline = time.monotonic() + 10
        while True:
            text, red_ink = page.result(), page.result_red()
            if (text == expected and red_ink == red) or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        checks.expect(text == expected and red_ink == red, f"{what}: {text!r}, {'red' if red_ink else 'not red'}")

    result_reads("1561 KBit/S", False, "the start-up result")
    # No click first: Tab from the page reaches the disc's bar.
    for step, expected, red, what in (
            (lambda: page.press("Tab", "Right"), "1562 KBit/S", False, "Tab into the window, Right on the disc's bar"),
            (lambda: page.press("End"), "2344 KBit/S", True, "End: the ceiling"),
            (lambda: page.press("Home"), "1251 KBit/S", False, "Home: the smallest disc"),
            (lambda: page.press("Tab", "Space"), "1400 KBit/S", False, "Tab and space: the first track off, once"),
            (lambda: page.click("cbStream(2)"), "1549 KBit/S", False, "a click: the second track off too"),
            (lambda: page.click("cbStream(2)"), "1400 KBit/S", False, "another click: the second track on again"),
            (lambda: page.press("Shift+Tab", "Space"), "1251 KBit/S", False,
             "Shift+Tab back to the first track and space: on again")):
        step()
        result_reads(expected, red, what)

    # The stream's thumb, found where a press leaves the value and dragged
    # to the left: the thumb stays under the pointer, and the result follows.
    thumb, middle = web.find_thumb(page)
    before = page.bar_value("scrMPGSize")
    page.drag((thumb, middle), (thumb - 40, middle))
    stream = page.text_of("txtMPEGSizeinSec")
    checks.expect(stream is not None and stream.isdigit() and int(stream) < before
                  and page.bar_value("scrMPGSize") == int(stream),
                  f"dragging the stream's thumb shortens the stream ({before} → {stream!r} s)")
    page.click_at(thumb - 40, middle)
    checks.expect(page.bar_value("scrMPGSize") == int(stream),
                  f"and leaves the thumb under the pointer: a press there leaves {stream} s "
                  f"({page.bar_value('scrMPGSize')} s)")
    result = page.result()
    checks.expect(result not in (None, "1400 KBit/S") and result.endswith("KBit/S"),
                  f"and changes the result ({result!r})")
checks.exit()
