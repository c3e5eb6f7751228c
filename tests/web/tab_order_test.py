#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Tab and Shift+Tab walk the design's tab stops, the disc's bar, Audio 1,
Audio 2, the stream's bar and the list, and then leave the window, whatever
the order of its elements in between: as the page has them (the window's
rows, the order a screen reader's browse mode reads), and turned round
between the first stop and the last. (The browser's own Tab enters the
window at the document's first stop, or with Shift+Tab its last, which the
rows keep at the ends.) A
field that a click focused moves on as the design orders it. A button before
and one after the window stand for what the browser has around the page.
  tab_order_test.py PAGE_FOLDER
"""
import sys

import page_session as web

STOPS = ["scrCDSize", "cbStream(1)", "cbStream(2)", "scrMPGSize", "cbAudioBR"]

# The control that has the focus, by its design name, or the button around
# the window.
FOCUSED = """const focused = document.activeElement;
    return window_element().contains(focused) ? focused.closest('#window > *').id : focused.id;"""

checks = web.Checks()
with web.served(sys.argv[1]) as (driver, server, scratch):
    for layout in ("as the page has them", "turned round"):
        page = web.Page(driver, server.origin)
        page.execute("""for (const [side, where] of [['before', 'before'], ['after', 'after']]) {
                            const button = document.createElement('button');
                            button.id = side;
                            button.textContent = side;
                            window_element()[where](button);
                        }""")
        if layout == "turned round":
            # Each control between the first stop and the last the other way
            # round, its place unchanged.
            ends = (STOPS[0], STOPS[-1])
            turned = [ends[0]] + [name for name in reversed(web.DESIGN_PLACES) if name not in ends] + [ends[1]]
            page.execute(f"for (const name of {turned!r}) window_element().append(control(name));")
            order = page.execute("return [...window_element().children].map(e => e.id).filter(Boolean);")
            checks.expect(order == turned, f"the window's elements are turned round ({order})")

        page.execute("document.getElementById('before').focus();")
        walked = []
        for _ in STOPS:
            page.press("Tab")
            walked.append(page.execute(FOCUSED))
        page.press("Tab")
        left = page.execute(FOCUSED)
        checks.expect(walked == STOPS and left == "after",
                      f"{layout}: Tab from before the window walks the design's stops ({walked}), then leaves the "
                      f"window ({left})")

        page.execute("control('cbAudioBR').focus();")
        walked = [page.execute(FOCUSED)]
        for _ in STOPS[1:]:
            page.press("Shift+Tab")
            walked.append(page.execute(FOCUSED))
        page.press("Shift+Tab")
        left = page.execute(FOCUSED)
        checks.expect(walked == STOPS[::-1] and left == "before",
                      f"{layout}: Shift+Tab walks them back ({walked}), then leaves the window ({left})")

        # A click into a field, then Tab: on to the design's next stop.
        for field, following in (("txtCDSize", "scrCDSize"), ("txtMPGSize", "scrMPGSize"),
                                 ("txtMPEGSizeinSec", "after")):
            page.click(field)
            clicked = page.execute(FOCUSED)
            page.press("Tab")
            moved = page.execute(FOCUSED)
            checks.expect(clicked == field and moved == following,
                          f"{layout}: Tab from {field}, which a click focused ({clicked}), moves to {following} "
                          f"({moved})")
checks.exit()
