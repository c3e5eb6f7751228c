#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The window under forced colours (a contrast theme of Windows, emulated in
Chromium), light and dark, is whole in the pixels the browser draws: each
scroll bar's arrows keep their triangles (not blocks), each thumb stands out
of its trough, a box's tick comes and goes with a click, and the result's
frame is drawn round it.
  forced_colours_test.py PAGE_FOLDER
"""
import collections
import os
import subprocess
import sys

import page_session as web

checks = web.Checks()


def pixels_in(page, path, rect):
    """The rectangle's pixels, and its width in them."""
    x, y, w, h = rect
    page.screenshot(path, (x - page.left, y - page.top, w, h))
    width = int(subprocess.run(["identify", "-format", "%w", path], capture_output=True, check=True).stdout)
    return web.pixels_of(path), width


def ink_rows(page, path, rect):
    """The rectangle's pixels as rows of booleans: ink where a pixel is far
    from the rectangle's commonest colour, its ground."""
    pixels, width = pixels_in(page, path, rect)
    ground = collections.Counter(pixels).most_common(1)[0][0]
    ink = [sum(abs(p - q) for p, q in zip(pixel, ground)) > 96 for pixel in pixels]
    return [ink[i:i + width] for i in range(0, len(ink), width)]


def rect_of(page, selector, inset=0):
    return page.execute(f"""const r = document.querySelector({selector!r}).getBoundingClientRect();
        return [r.left + {inset}, r.top + {inset}, r.width - {2 * inset}, r.height - {2 * inset}];""")


def triangle(rows):
    """Ink whose rows widen or narrow: a triangle, where a block's are even."""
    widths = [sum(row) for row in rows if any(row)]
    return len(widths) >= 3 and max(widths) > min(widths)


with web.served(sys.argv[1]) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    for scheme in ("light", "dark"):
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": "prefers-color-scheme", "value": scheme}, {"name": "forced-colors", "value": "active"}]})
        web.wait_for(driver, f"return matchMedia('(forced-colors: active) and (prefers-color-scheme: {scheme})')"
                             ".matches;", f"forced colours, {scheme}")
        shot = os.path.join(scratch, "part.png")
        for bar in ("scrCDSize", "scrMPGSize"):
            for side in ("left", "right"):
                rows = ink_rows(page, shot, rect_of(page, f"#{bar} .arrow.{side}", inset=2))
                checks.expect(triangle(rows), f"{scheme}: {bar}'s {side} arrow shows a triangle "
                                              f"(ink widths {[sum(r) for r in rows if any(r)]})")
            rows = ink_rows(page, shot, rect_of(page, f"#{bar} input"))
            columns = [any(row[i] for row in rows) for i in range(len(rows[0]))]
            checks.expect(0 < sum(columns) < len(columns) / 2,
                          f"{scheme}: {bar}'s thumb stands out of its trough "
                          f"({sum(columns)} of {len(columns)} columns drawn)")
        box = rect_of(page, "#cbStream\\(1\\) input")
        ticked, _ = pixels_in(page, shot, box)
        page.click("cbStream(1)")
        web.wait_for(driver, "return !document.querySelector('#cbStream\\\\(1\\\\) input').checked;",
                     "the first box to be unticked")
        unticked, _ = pixels_in(page, shot, box)
        page.click("cbStream(1)")
        web.wait_for(driver, "return document.querySelector('#cbStream\\\\(1\\\\) input').checked;",
                     "the first box to be ticked again")
        changed = sum(sum(abs(p - q) for p, q in zip(a, b)) > 96 for a, b in zip(ticked, unticked))
        checks.expect(changed >= 10, f"{scheme}: a box's tick shows: {changed} of its pixels change with it")
        rows = ink_rows(page, shot, rect_of(page, "#lblResult"))
        ring = rows[0] + rows[-1] + [row[0] for row in rows] + [row[-1] for row in rows]
        checks.expect(sum(ring) > 0.9 * len(ring), f"{scheme}: the result's frame is drawn "
                                                    f"({sum(ring)} of {len(ring)} edge pixels)")
checks.exit()
