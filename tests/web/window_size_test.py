#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The window in the page at a device pixel ratio of 1 or 2: 180 x 263 CSS
pixels in the page's middle, every control within a pixel of its design
place, and every text within its box.
  window_size_test.py PAGE_FOLDER RATIO
"""
import sys

import page_session as web

ratio = int(sys.argv[2])
checks = web.Checks()
with web.served(sys.argv[1], ratio=ratio) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    shown = page.execute("""
        const w = window_element().getBoundingClientRect();
        return {window: [w.left, w.top, w.width, w.height], viewport: [innerWidth, innerHeight],
                controls: Object.fromEntries([...window_element().children].map(e => {
                    const r = e.getBoundingClientRect();
                    return [e.id, [r.left - w.left, r.top - w.top, r.width, r.height]]; })),
                overflowing: [...window_element().querySelectorAll('*:not(.for-screen-readers)')]
                    .filter(e => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
                    .map(e => e.id || e.parentElement.id)};""")
    left, top, width, height = shown["window"]
    checks.expect([width, height] == list(web.WINDOW_SIZE), f"the window is 180 x 263 CSS pixels ({shown['window']})")
    view_width, view_height = shown["viewport"]
    checks.expect(abs(left - (view_width - width) / 2) <= 1 and abs(top - (view_height - height) / 2) <= 1,
                  f"in the page's middle ({shown['window']} of {shown['viewport']})")
    for name, design in web.DESIGN_PLACES.items():
        place = shown["controls"].get(name)
        checks.expect(place is not None and all(abs(a - b) <= 1 for a, b in zip(place, design)),
                      f"{name} stands at {design} ({place})")
    checks.expect(not shown["overflowing"], f"every text fits its box ({shown['overflowing']})")
checks.exit()
