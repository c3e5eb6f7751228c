#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page at device pixel ratio RATIO in a browser window of 1024 x 768 CSS
pixels: the window whole, at its design size, centred, with no scroll bars
and no caption buttons, painted at the screen's resolution.
  window_size_test.py PAGE_FOLDER RATIO
"""
import subprocess
import sys

import page_session as web

ratio = int(sys.argv[2])
checks = web.Checks()
with web.served(sys.argv[1], ratio=ratio) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    shown = page.execute("""
        const elements = all_elements(document);
        const qtWindow = window_element();
        const canvas = qtWindow && qtWindow.querySelector('canvas');
        const box = e => { const r = e.getBoundingClientRect();
                           return [r.left, r.top, r.width, r.height]; };
        return {
            window: qtWindow ? box(qtWindow) : null,
            canvas: canvas ? [canvas.width, canvas.height, ...box(canvas).slice(2)] : null,
            titleBars: elements.filter(e => e.classList.contains('title-bar')
                                           && getComputedStyle(e).display !== 'none').length,
            buttons: elements.filter(e => e.classList.contains('action-button')
                                          || e.classList.contains('image-button'))
                             .filter(e => e.getBoundingClientRect().width > 0).length,
            scroll: [document.documentElement.scrollWidth, document.documentElement.clientWidth,
                     document.documentElement.scrollHeight, document.documentElement.clientHeight],
            ratio: window.devicePixelRatio,
        };
    """)
    print("shown:", shown)
    checks.expect(shown["ratio"] == ratio, f"the browser's device pixel ratio is {ratio}")
    checks.expect(shown["window"] is not None and shown["window"][2:] == [180, 263],
                  f"the window is 180 x 263 CSS pixels ({shown['window']})")
    if shown["window"]:
        left, top = shown["window"][:2]
        checks.expect(abs(left - (1024 - 180) / 2) <= 1 and abs(top - (768 - 263) / 2) <= 1,
                      f"the window is centred ({left}, {top})")
    checks.expect(shown["canvas"] == [180 * ratio, 263 * ratio, 180, 263],
                  f"it is painted at {180 * ratio} x {263 * ratio} device pixels ({shown['canvas']})")
    width, client_width, height, client_height = shown["scroll"]
    checks.expect(width <= client_width and height <= client_height, f"no scroll bars ({shown['scroll']})")
    checks.expect(shown["titleBars"] == 0 and shown["buttons"] == 0,
                  "no caption with close, minimise or maximise buttons")
    text, _ = page.read_until("lblResult", scratch, "1561 KBit/S")
    checks.expect("1561 KBit/S" in text, f"the result reads 1561 KBit/S ({text!r})")
    shot = page.screenshot(f"{scratch}/window.png")
    size = subprocess.run(["identify", "-format", "%w %h", shot], capture_output=True, text=True).stdout
    checks.expect(size == f"{180 * ratio} {263 * ratio}", f"a screenshot of the window is {size} device pixels")
checks.exit()
