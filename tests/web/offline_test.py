#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""After one visit the page starts with no network: with its server gone,
the browser's HTTP cache off and the network offline, a reload shows the
window, and it computes. A new version replaces the old one at the next
visit, and only the new one is kept.
  offline_test.py PAGE_FOLDER
"""
import shutil
import sys
import tempfile

from selenium.webdriver.common.keys import Keys

import page_session as web

web.skip_unless_browser()
checks = web.Checks()
scratch = tempfile.TemporaryDirectory(prefix="ovinta-web-test-")
folder = shutil.copytree(sys.argv[1], f"{scratch.name}/page")
server = web.PageServer(folder)


def kept_copies(driver):
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1]; caches.keys().then(done);")



try:
    with web.browser() as driver:
        web.Page(driver, server.origin)
        web.wait_for(driver, "return !!navigator.serviceWorker.controller", "the service worker controls the page")
        first = kept_copies(driver)
        checks.expect(len(first) == 1, f"one visit keeps one copy of the page ({first})")

        server.stop()
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        page = web.Page(driver)
        page.press(Keys.TAB, Keys.ARROW_RIGHT)
        text = page.result_until("1562 KBit/S")
        checks.expect(text == "1562 KBit/S", f"offline, with no server, the page shows the window and computes ({text!r})")

        # A new build: another page, so another digest in the service worker.
        with open(f"{folder}/index.html", encoding="utf-8") as file:
            html = file.read()
        with open(f"{folder}/index.html", "w", encoding="utf-8") as file:
            file.write(html.replace("<title>", '<meta name="test-version" content="2"><title>'))
        with open(f"{folder}/sw.js", encoding="utf-8") as file:
            worker = file.read()
        with open(f"{folder}/sw.js", "w", encoding="utf-8") as file:
            file.write(worker.replace('const copy = "ovinta-', 'const copy = "ovinta-2-'))
        server = web.PageServer(folder, port=server.port)
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        driver.refresh()
        web.wait_for(driver, "return !!document.querySelector('meta[name=test-version]')",
                 "the new version is shown at the next visit")
        copies = kept_copies(driver)
        checks.expect(len(copies) == 1 and copies != first and copies[0].startswith("ovinta-2-"),
                      f"the next visit shows the new version and keeps only its copy ({first} → {copies})")
finally:
    server.stop()
    scratch.cleanup()
checks.exit()
