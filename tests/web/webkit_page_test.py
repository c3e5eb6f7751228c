#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page in WebKitGTK, Safari's engine, on a screen at a scale of 2: the
window at its design size, its picture sharp at twice the pixels; and after one
visit it starts again with the server gone.
  webkit_page_test.py PAGE_FOLDER
"""
import sys
import time

import page_session as web
import webkit_session as webkit

checks = web.Checks()
with webkit.served(sys.argv[1], scale=2) as (driver, server, scratch):
    page = webkit.Page(driver, server.origin)
    shown = page.execute("""
        const r = window_element().getBoundingClientRect();
        const picture = control('Image1');
        return {window: [r.width, r.height], picture: picture.currentSrc.split('/').pop(),
                ratio: devicePixelRatio};""")
    print("shown:", shown)
    checks.expect(shown["ratio"] == 2, f"the browser's device pixel ratio is 2 ({shown['ratio']})")
    checks.expect(shown["window"] == [180, 263], f"the window is 180 x 263 CSS pixels ({shown['window']})")
    checks.expect(shown["picture"] == "stream@2x.png", f"its picture is the one for twice the pixels ({shown['picture']})")
    result = page.result_until("1561 KBit/S", timeout=30)
    checks.expect(result == "1561 KBit/S", f"the start-up result ({result!r})")

    # One visit leaves the page's worker in charge; then the server goes.
    web.wait_for(driver, "return !!navigator.serviceWorker.controller", "the service worker controls the page")
    server.stop()
    driver.refresh()
    page = webkit.Page(driver)
    result = page.result_until("1561 KBit/S", timeout=30)
    checks.expect(result == "1561 KBit/S", f"with the server gone the page starts again ({result!r})")
checks.exit()
