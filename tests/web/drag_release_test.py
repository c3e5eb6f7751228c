#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A dragged thumb says nothing while it moves and its result once it is let
go, as on the desktop; a drag that ends on the value where it began, which
brings the browser's range input no `change`, leaves nothing half-done: the
results after it are said as before. A value that assistive technology sets,
with no pointer, is said once too.
  drag_release_test.py PAGE_FOLDER
"""
import sys
import time

import page_session as web

checks = web.Checks()
with web.served(sys.argv[1]) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    # The words as they reach the live region, each change of its text.
    page.execute("""window.spokenWords = [];
        const region = document.getElementById('spoken-result');
        new MutationObserver(() => window.spokenWords.push(region.textContent))
            .observe(region, {childList: true, characterData: true, subtree: true});""")
    spoken = lambda: page.execute("return window.spokenWords;")
    value = lambda: page.execute("return control('scrMPGSize').querySelector('input').valueAsNumber;")
    x, y, w, h = web.DESIGN_PLACES["scrMPGSize"]

    def drag_thumb(*offsets, thumb):
        """Presses the stream's thumb at `thumb`, moves by each offset from
        where it was pressed in turn, and lets go; gives the results shown
        on the way."""
        page.mouse_to(thumb, page.top + y + h / 2)
        page.mouse_button("mousePressed")
        shown = []
        for offset in offsets:
            page.mouse_to(thumb + offset, page.top + y + h / 2)
            shown.append(page.result())
        page.mouse_button("mouseReleased")
        return shown

    # The thumb as the browser draws it, then to a whole pixel, the value
    # that pixel gives, so that a drag back to it gives that value again.
    thumb = page.left + web.find_thumb(page, "scrMPGSize")[0]
    pixel = round(thumb) - 3
    drag_thumb(pixel - thumb, thumb=thumb)
    page.execute("window.spokenWords = [];")
    start = value()
    before = page.result()
    shown = drag_thumb(-10, -20, -30, -20, -10, 0, thumb=pixel)
    back = value()
    checks.expect(back == start and before not in shown[:3] and page.result() == before,
                  f"the thumb dragged away and back to where it began ({start} → {back}), the results following "
                  f"it ({shown})")

    # Whether the drag said anything is known once a later result is said:
    # then only that one may be there.
    page.click("cbStream(1)", dx=6)
    result = page.result_other_than(before)
    deadline = time.monotonic() + 10
    while not spoken() and time.monotonic() < deadline:
        time.sleep(0.05)
    checks.expect(len(spoken()) == 1 and result in spoken()[0],
                  f"nothing is said of the drag that changed nothing, then a click on a box says its result "
                  f"({spoken()}, {result!r})")

    said = len(spoken())
    shown = drag_thumb(-10, -20, -30, thumb=pixel)
    moved = page.result()
    deadline = time.monotonic() + 10
    while len(spoken()) == said and time.monotonic() < deadline:
        time.sleep(0.05)

    # Assistive technology sets a bar's value as a phone's screen reader does
    # at a swipe: `input`, then `change`, with no pointer and no key. The
    # fields follow, and the result is said, as a key's would be; and then
    # the drag's result is known to have been said once.
    page.execute("""const bar = control('scrMPGSize').querySelector('input');
        bar.value = 3600;
        bar.dispatchEvent(new Event('input', {bubbles: true}));
        bar.dispatchEvent(new Event('change', {bubbles: true}));""")
    page.result_other_than(moved)
    deadline = time.monotonic() + 10
    while not (spoken()[said:] and page.result() in spoken()[-1]) and time.monotonic() < deadline:
        time.sleep(0.05)
    new = spoken()[said:]
    checks.expect(len(new) == 2 and moved in new[0] and moved != result,
                  f"a drag that ends elsewhere says its result once, when let go ({shown}, {new})")
    checks.expect(page.text_of("txtMPGSize") == "60:00" and len(new) == 2 and page.result() in new[1],
                  f"a value set by assistive technology: the field follows ({page.text_of('txtMPGSize')!r}) and "
                  f"its result is said ({new}, {page.result()!r})")
checks.exit()
