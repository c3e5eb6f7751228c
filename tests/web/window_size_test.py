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
    checks.expect([width, height] == list(web.WINDOW_SIZE),
                  f"the window is {web.WINDOW_SIZE[0]} x {web.WINDOW_SIZE[1]} CSS pixels ({shown['window']})")
    view_width, view_height = shown["viewport"]
    checks.expect(abs(left - (view_width - width) / 2) <= 1 and abs(top - (view_height - height) / 2) <= 1,
                  f"in the page's middle ({shown['window']} of {shown['viewport']})")
    for name, design in web.DESIGN_PLACES.items():
        place = shown["controls"].get(name)
        checks.expect(place is not None and all(abs(a - b) <= 1 for a, b in zip(place, design)),
                      f"{name} stands at {design} ({place})")
    checks.expect(not shown["overflowing"], f"every text fits its box ({shown['overflowing']})")

    # Headings reach a pixel or two into the controls below them: there the
    # control lies over the heading, drawn over it and taking the press.
    overlaps = page.execute("""
        const controls = [...window_element().children].filter(e => !e.matches('.for-screen-readers'));
        const found = [];
        for (const label of controls.filter(e => e.matches('.label')))
            for (const other of controls.filter(e => !e.matches('.label'))) {
                const a = label.getBoundingClientRect(), b = other.getBoundingClientRect();
                const left = Math.max(a.left, b.left), right = Math.min(a.right, b.right);
                const top = Math.max(a.top, b.top), bottom = Math.min(a.bottom, b.bottom);
                if (right > left && bottom > top) {
                    const there = document.elementFromPoint((left + right) / 2, (top + bottom) / 2);
                    found.push([label.id, other.id, other.contains(there) ? other.id : there?.id ?? there?.tagName]);
                }
            }
        return found;""")
    checks.expect(len(overlaps) >= 4 and all(other == there for label, other, there in overlaps),
                  f"where a heading reaches into a control, the control lies over it ({overlaps})")
checks.exit()
