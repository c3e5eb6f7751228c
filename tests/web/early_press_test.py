#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A scroll bar's arrow or trough pressed while the program is still on its
way acts once it runs, as the desktop's would: an arrow steps by a second, a
trough by its track step toward the pointer, by mouse (in each engine) or by
finger, and a press still held then repeats. Until then nothing moves: the
thumb does not jump to the pointer, and the bar takes the focus. The server
holds the program's script back until the press is made; each case opens
the page in a browser of its own, with nothing kept from another.
  early_press_test.py PAGE_FOLDER chromium|firefox|webkit
"""
import sys
import threading
import time

import page_session as web

folder, engine = sys.argv[1], sys.argv[2]
session = web.engine_session(engine)


class ProgramHeldBack(web.PageHandler):
    """Sends the program's script only once the test lets it go."""
    let_go = None  # a threading.Event of each case's own

    def do_GET(self):
        if self.path.startswith("/ovinta.js"):
            self.let_go.wait(60)
        super().do_GET()


def focused_bar(page):
    return page.execute("return document.activeElement.closest('.scroll-bar')?.id ?? null;")


def fields_once_moved(page, names, timeout=10):
    """The fields `names` once a field shows other than the start, or once
    `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while (page.text_of("txtCDSize"), page.text_of("txtMPGSize")) == ("80:00", "60:00") and \
            time.monotonic() < deadline:
        time.sleep(0.05)
    return {name: page.text_of(name) for name in names}


disc = web.DESIGN_PLACES["scrCDSize"]
stream = web.DESIGN_PLACES["scrMPGSize"]
disc_right_arrow = (disc[0] + disc[2] - 6, disc[1] + disc[3] / 2)
stream_trough_right = (stream[0] + stream[2] - 30, stream[1] + stream[3] / 2)

# What is pressed before the program runs, by mouse or finger, and the fields
# once the program has performed it. A finger only where a touch screen can
# be had (Chromium's).
cases = [
    ("a click on the disc's right arrow", "mouse", "scrCDSize", disc_right_arrow,
     {"txtCDSize": "80:01", "txtMPGSize": "60:00"}),
    ("a click on the stream's trough right of its thumb", "mouse", "scrMPGSize", stream_trough_right,
     {"txtMPGSize": "60:30", "txtMPEGSizeinSec": "3630", "txtCDSize": "80:00"}),
]
if engine == "chromium":
    cases.append(("a tap on the stream's trough right of its thumb", "finger", "scrMPGSize", stream_trough_right,
                  {"txtMPGSize": "60:30", "txtMPEGSizeinSec": "3630", "txtCDSize": "80:00"}))

checks = web.Checks()


def served_with_program_held_back(**browser_options):
    # The program held back holds back the page's load as well, for which
    # Chromium's and WebKit's drivers would otherwise wait before each script.
    if engine in ("chromium", "webkit"):
        browser_options["waits_for_load"] = False
    let_go = threading.Event()
    handler = type("ProgramHeldBack", (ProgramHeldBack,), {"let_go": let_go})
    return let_go, session.served(folder, handler=handler, **browser_options)


def opened_before_its_program(driver, server):
    """The page, opened by a script: a browser's own navigation would wait
    for the load, which the program held back delays."""
    if engine in ("chromium", "webkit"):
        driver.get(server.origin + "/")  # returns at once: the driver waits for no load
    else:
        driver.execute_script("location.href = arguments[0];", server.origin + "/")
    if engine == "chromium":
        return web.Page(driver, reload=False, timeout=60, program=False)
    return session.Page(driver, timeout=60, program=False)


for what, pointer, bar, (x, y), expected in cases:
    let_go, served = served_with_program_held_back(**({"phone": True, "width": 390} if pointer == "finger" else {}))
    try:
        with served as (driver, server, scratch):
            page = opened_before_its_program(driver, server)
            start = page.bar_value(bar)
            if pointer == "finger":
                scale = page.execute("return window_element().getBoundingClientRect().width;") / web.WINDOW_SIZE[0]
                page.tap_at(x * scale, y * scale)
            else:
                page.click_at(x, y)
            ready = page.execute("return document.getElementById('page-status').textContent;")
            unmoved = page.bar_value(bar)
            checks.expect(not ready and unmoved == start,
                          f"{what}: before the program runs ({ready!r}) the bar stays at {start} ({unmoved})")
            checks.expect(focused_bar(page) == bar, f"{what}: the bar has the focus ({focused_bar(page)})")
            let_go.set()
            page.await_window(30)
            fields = fields_once_moved(page, expected)
            checks.expect(fields == expected, f"{what}, performed once the program runs: {fields}")
    finally:
        let_go.set()

# Held while the program arrives: it repeats once the program runs, and
# stops when let go.
if engine == "chromium":
    let_go, served = served_with_program_held_back()
    try:
        with served as (driver, server, scratch):
            page = opened_before_its_program(driver, server)
            page.mouse_to(page.left + disc_right_arrow[0], page.top + disc_right_arrow[1])
            page.mouse_button("mousePressed")
            let_go.set()
            page.await_window(30)
            repeated = page.bar_value_beyond("scrCDSize", 4805)
            page.mouse_button("mouseReleased")
            let_go_at, after = page.bar_value_once_repeats_due("scrCDSize")
            checks.expect(repeated > 4805 and after == let_go_at,
                          f"the disc's right arrow held while the program arrives repeats ({repeated}), and stops "
                          f"when let go ({let_go_at} → {after})")
            checks.expect(not page.console_errors(), "no error in the console")
    finally:
        let_go.set()
checks.exit()
