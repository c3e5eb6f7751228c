#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A visitor's very first click on a freshly opened page acts, as on the
desktop: on each kind of control, in each browser engine. Every case opens
the page anew, waits for the start-up result, and clicks nothing before its
own click.
  first_click_test.py PAGE_FOLDER chromium|firefox|webkit
"""
import sys

import page_session as web

folder, engine = sys.argv[1], sys.argv[2]
session = web.engine_session(engine)


def place(name):
    return web.DESIGN_PLACES[name]


def choose_from_list(page):
    # The browser's own pop-up is no part of the page: its keys choose.
    page.click_at(*web.middle("cbAudioBR"))
    page.press_in_pop_up("Down", "Enter")  # 160 KBit/S


def drag_stream_thumb(page):
    page.drag(stream_thumb, (stream_thumb[0] - 40, stream_thumb[1]))


# What is clicked first, and the result it gives from the start-up values
# (4800 s disc, 3600 s stream, both tracks at 128 kbit/s: 1561 KBit/S).
x, y, w, h = place("scrCDSize")
cases = [
    ("the first track's box", lambda page: page.click_at(place("cbStream(1)")[0] + 6, web.middle("cbStream(1)")[1]),
     "1710 KBit/S"),
    ("the second track's label", lambda page: page.click_at(place("cbStream(2)")[0] + 40, web.middle("cbStream(2)")[1]),
     "1710 KBit/S"),
    ("the disc's right arrow: a second more", lambda page: page.click_at(x + w - 6, y + h / 2), "1562 KBit/S"),
    ("the disc's trough right of the thumb: a minute more", lambda page: page.click_at(x + w - 30, y + h / 2),
     "1584 KBit/S"),
    ("the list, then its entry 160 KBit/S", choose_from_list, "1487 KBit/S"),
    ("the stream's thumb, dragged to the left", drag_stream_thumb, None),
]

checks = web.Checks()
with session.served(folder) as (driver, server, scratch):
    # Where the stream's thumb lies, found on a page of its own: presses
    # there leave the value near the start-up one.
    stream_thumb = web.find_thumb(session.Page(driver, server.origin))
    for what, click, expected in cases:
        # A busy machine can bring a click's release a repeat's delay after
        # its press: the page then rightly repeats, and is opened anew for
        # another go. A drag is held as long as it takes.
        for attempt in range(5):
            page = session.Page(driver, server.origin)
            start = page.result_until("1561 KBit/S", timeout=30)
            if start != "1561 KBit/S":
                break
            page.watch_bar_presses()
            click(page)
            if expected:
                result = page.result_until(expected)
            else:
                result = page.result_other_than(start)
            if not expected or not page.a_bar_press_lasted_a_repeats_delay():
                break
            print(f"{what}: the click reached the page as a press held a repeat's delay (go {attempt + 1})")
        if start != "1561 KBit/S":
            checks.expect(False, f"{what}: the page opened with 1561 KBit/S ({start!r})")
        elif expected:
            checks.expect(result == expected, f"{what}, clicked first: {result!r}")
        else:
            checks.expect(result not in (None, start), f"{what} first: the result follows ({result!r})")
checks.exit()
