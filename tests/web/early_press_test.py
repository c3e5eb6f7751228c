#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A scroll bar's arrow or trough pressed while the program is still on its
way acts once it runs, as the desktop's would: an arrow steps by a second, a
trough by its track step toward the pointer, by mouse or by finger, and a
press still held then repeats. Until then nothing moves: the thumb does not
jump to the pointer. The server holds the program's script back until the
press is made.
  early_press_test.py PAGE_FOLDER
"""
import sys
import threading
import time

import page_session as web


class ProgramHeldBack(web.PageHandler):
    """Sends the program's script only once the test lets it go."""

    def do_GET(self):
        if self.path.startswith("/ovinta.js"):
            self.server.program_let_go.wait(60)
        super().do_GET()


def focused_bar(page):
    return page.execute("return document.activeElement.closest('.scroll-bar')?.id ?? null;")


disc = web.DESIGN_PLACES["scrCDSize"]
stream = web.DESIGN_PLACES["scrMPGSize"]
disc_right_arrow = (disc[0] + disc[2] - 6, disc[1] + disc[3] / 2)
stream_trough_right = (stream[0] + stream[2] - 30, stream[1] + stream[3] / 2)

# What is pressed before the program runs, by mouse or finger, and the fields
# once the program has performed it.
cases = [
    ("a click on the disc's right arrow", "mouse", "scrCDSize", disc_right_arrow,
     {"txtCDSize": "80:01", "txtMPGSize": "60:00"}),
    ("a click on the stream's trough right of its thumb", "mouse", "scrMPGSize", stream_trough_right,
     {"txtMPGSize": "60:30", "txtMPEGSizeinSec": "3630", "txtCDSize": "80:00"}),
    ("a tap on the stream's trough right of its thumb", "finger", "scrMPGSize", stream_trough_right,
     {"txtMPGSize": "60:30", "txtMPEGSizeinSec": "3630", "txtCDSize": "80:00"}),
]

web.skip_unless_browser()
checks = web.Checks()


def fields_once_moved(page, names, timeout=10):
    """The fields `names` once a field shows other than the start, or once
    `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while (page.text_of("txtCDSize"), page.text_of("txtMPGSize")) == ("80:00", "60:00") and \
            time.monotonic() < deadline:
        time.sleep(0.05)
    return {name: page.text_of(name) for name in names}


def opened_before_its_program(driver, server):
    page = web.Page(driver, server.origin, timeout=20, program=False)
    page.scale = page.execute("return window_element().getBoundingClientRect().width;") / web.WINDOW_SIZE[0]
    return page


def served_with_program_held_back():
    server = web.PageServer(sys.argv[1], handler=ProgramHeldBack)
    server.server.program_let_go = threading.Event()
    return server


for what, pointer, bar, (x, y), expected in cases:
    server = served_with_program_held_back()
    try:
        with web.browser(phone=pointer == "finger", width=390 if pointer == "finger" else 1024) as driver:
            page = opened_before_its_program(driver, server)
            start = page.bar_value(bar)
            if pointer == "finger":
                page.tap_at(x * page.scale, y * page.scale)
            else:
                page.click_at(x, y)
            ready = page.execute("return document.getElementById('page-status').textContent;")
            unmoved = page.bar_value(bar)
            checks.expect(not ready and unmoved == start,
                          f"{what}: before the program runs ({ready!r}) the bar stays at {start} ({unmoved})")
            checks.expect(focused_bar(page) == bar, f"{what}: the bar has the focus ({focused_bar(page)})")
            server.server.program_let_go.set()
            page.await_window(30)
            fields = fields_once_moved(page, expected)
            checks.expect(fields == expected, f"{what}, performed once the program runs: {fields}")
            checks.expect(not page.console_errors(), f"{what}: no error in the console")
    finally:
        server.server.program_let_go.set()
        server.stop()

# Held while the program arrives: it repeats once the program runs, and
# stops when let go.
server = served_with_program_held_back()
try:
    with web.browser() as driver:
        page = opened_before_its_program(driver, server)
        page.mouse_to(page.left + disc_right_arrow[0], page.top + disc_right_arrow[1])
        page.mouse_button("mousePressed")
        server.server.program_let_go.set()
        page.await_window(30)
        repeated = page.bar_value_beyond("scrCDSize", 4805)
        page.mouse_button("mouseReleased")
        let_go = page.bar_value("scrCDSize")
        after = web.still_after(lambda: page.bar_value("scrCDSize"))
        checks.expect(repeated > 4805 and after == let_go,
                      f"the disc's right arrow held while the program arrives repeats, and stops when let go "
                      f"({let_go} → {after})")
finally:
    server.server.program_let_go.set()
    server.stop()
checks.exit()
