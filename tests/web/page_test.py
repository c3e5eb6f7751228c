#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page in a real browser, as a person uses it: it loads in German with
no error, opens with the start-up result, and follows real keys, clicks and a
dragged thumb as the desktop program does, the ceiling in red.
  page_test.py PAGE_FOLDER
"""
import re
import sys
import time

from selenium.webdriver.common.keys import Keys

import page_session as web

checks = web.Checks()
with web.served(sys.argv[1]) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    checks.expect(driver.execute_script("return document.documentElement.lang") == "de", "the page is German")
    checks.expect(driver.title == "Ovinta", f"the page is titled Ovinta ({driver.title!r})")

    def result_reads(expected, red, what):
        text, red_ink = page.read_until("lblResult", scratch, expected)
        checks.expect(expected in text and (red_ink > 0.5) == red,
                      f"{what}: {text!r}, {red_ink:.0%} of its ink red")

    result_reads("1561 KBit/S", False, "the start-up result")
    text, _ = page.read("txtCDSize", scratch)
    checks.expect("80:00" in text, f"the disc's capacity reads 80:00 ({text!r})")

    # The keyboard: the disc's bar has the focus as the window opens.
    page.click_at(170, 140)  # the page takes the keys; no control is there
    page.press(Keys.ARROW_RIGHT)
    result_reads("1562 KBit/S", False, "Right on the disc's bar: 4801 s")
    page.press(Keys.END)
    result_reads("2344 KBit/S", True, "End: the ceiling")
    text, _ = page.read("txtCDSize", scratch)
    checks.expect("120:00" in text, f"the disc's capacity reads 120:00 whole ({text!r})")
    page.press(Keys.HOME)
    result_reads("1251 KBit/S", False, "Home: the smallest disc")
    page.press(Keys.PAGE_DOWN)
    result_reads("1275 KBit/S", False, "Page Down: a minute more")
    page.press(Keys.PAGE_UP)
    result_reads("1251 KBit/S", False, "Page Up: a minute less")

    # The check boxes: the space key and the mouse.
    page.press(Keys.TAB, Keys.SPACE)
    result_reads("1400 KBit/S", False, "Tab and space: the first track off")
    page.click("cbStream(2)", dx=6)
    result_reads("1549 KBit/S", False, "a click: the second track off too")
    page.click("cbStream(2)", dx=6)
    result_reads("1400 KBit/S", False, "another click: the second track on again")

    # The list: its keys, then the mouse.
    page.press(Keys.TAB, Keys.TAB, Keys.ARROW_UP)
    result_reads("1419 KBit/S", False, "Tab twice to the list, Up: 112 KBit/S")
    page.click("cbAudioBR")
    time.sleep(0.5)
    page.press(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
    result_reads("1363 KBit/S", False, "the list opened with the mouse, Down twice and Enter: 160 KBit/S")

    # A dragged thumb: the result follows it while it moves.
    x, y, w, h = page.place("scrMPGSize")
    thumb, _ = web.stream_thumb()
    page.mouse_to(page.left + thumb, y + h / 2)
    page.mouse_button("mousePressed")
    before, _ = page.read("lblResult", scratch)
    for step in range(1, 6):
        page.mouse_to(page.mouse[0] - 8, y + h / 2)
        time.sleep(0.1)
    during, _ = page.read_until("lblResult", scratch, "KBit/S")
    page.mouse_button("mouseReleased")
    checks.expect(during != before and "KBit/S" in during,
                  f"dragging the stream's thumb changes the result while it moves ({before!r} → {during!r})")

    # A tool-tip, and a field's context menu in Qt's German.
    x, y, w, h = page.place("txtCDSize")
    page.mouse_to(x + 10, y + 8)
    page.mouse_to(x + 12, y + 9)
    text, _ = page.read_until((-60, 40, 360, 50), scratch, "Sekunden", timeout=15)
    # (the recogniser knows no umlauts)
    checks.expect("Kapazit" in text and "des Rohlings" in text and "Minuten:Sekunden" in text,
                  f"resting on the disc's field shows its tool-tip ({text!r})")
    x, y, w, h = page.place("txtMPGSize")
    page.mouse_to(x + 10, y + 8)
    page.mouse_button("mousePressed", "right")
    text, _ = page.read_until((0, 70, 260, 50), scratch, "Alles", timeout=15)
    page.press(Keys.ESCAPE)
    checks.expect("Alles ausw" in text and "Select" not in text,
                  f"a field's context menu speaks German ({text!r})")

    errors = page.console_errors()
    checks.expect(not errors, f"no error in the console {errors}")

    # On a slow line the page says that it is loading, and how far.
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": False, "latency": 20, "downloadThroughput": 2_000_000, "uploadThroughput": 2_000_000})
    driver.execute_script("navigator.serviceWorker.getRegistrations()"
                          ".then(all => all.forEach(r => r.unregister()))")
    driver.get("about:blank")
    driver.get(server.origin + "/")
    said = set()
    for _ in range(100):
        said.add(driver.execute_script("return document.getElementById('loading')?.textContent ?? ''"))
        time.sleep(0.05)
    progress = sorted(words for words in said if re.fullmatch(r"Ovinta wird geladen … \d+ %", words))
    checks.expect(len(progress) >= 2, f"while it loads the page says so, with its progress ({progress[:3]}…)")

    with web.browser() as without:
        # A browser without WebAssembly, as the page meets it.
        without.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "delete globalThis.WebAssembly;"})
        without.get(server.origin + "/")
        time.sleep(1)
        said = without.execute_script("return document.getElementById('loading').textContent")
        checks.expect(said.startswith("Dieser Browser kann kein WebAssembly ausführen"),
                      f"a browser without WebAssembly is told so in German ({said!r})")
checks.exit()
