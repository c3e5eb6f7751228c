#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""After one visit the page starts with no network: with its server gone,
the browser's HTTP cache off and the network offline, a reload shows the
window, and it computes. A new version never changes a page that is open:
it waits, and the next visit opens it; then only its copy of the page is
kept, while what other pages of the site keep (another Ovinta at another
path, another program's cache) stays.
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
# One site, two copies of the page: ours at /a/, another at /b/.
folder = shutil.copytree(sys.argv[1], f"{scratch.name}/site/a")
shutil.copytree(sys.argv[1], f"{scratch.name}/site/b")
server = web.PageServer(f"{scratch.name}/site")


def kept_copies(driver):
    return sorted(driver.execute_async_script(
        "const done = arguments[arguments.length - 1]; caches.keys().then(done);"))


def copies_of(names, path):
    return [name for name in names if name.endswith(f" {server.origin}/{path}/")]


def new_version_waits(driver):
    """Asks the browser to look for a new version, as it does while a page
    is open, and answers once that version is installed: its state then."""
    return driver.execute_async_script("""const done = arguments[arguments.length - 1];
        navigator.serviceWorker.getRegistration().then(async registration => {
          await registration.update();
          const worker = registration.installing || registration.waiting;
          if (!worker) return done("none");
          if (worker.state !== "installing") return done(worker.state);
          worker.addEventListener("statechange", () => done(worker.state), { once: true });
        });""")


def wait_until_active(driver, path):
    """Returns once the worker of the page at `path` is active and none waits."""
    driver.execute_async_script("""const [url, done] = arguments;
        navigator.serviceWorker.getRegistration(url).then(registration => {
          const worker = registration.waiting || registration.active;
          if (worker.state === "activated") return done(true);
          worker.addEventListener("statechange", () => worker.state === "activated" && done(true));
        });""", f"{server.origin}/{path}/")


try:
    with web.browser() as driver:
        web.Page(driver, server.origin + "/b")
        web.wait_for(driver, "return !!navigator.serviceWorker.controller", "the other page's worker")
        driver.execute_async_script("caches.open('notes').then(arguments[arguments.length - 1]);")
        web.Page(driver, server.origin + "/a")
        web.wait_for(driver, "return !!navigator.serviceWorker.controller", "the service worker controls the page")
        first = kept_copies(driver)
        checks.expect(len(copies_of(first, "a")) == 1 and len(copies_of(first, "b")) == 1,
                      f"one visit keeps one copy of each page ({first})")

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
        server = web.PageServer(f"{scratch.name}/site", port=server.port)
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

        # The open page meets the new version: it stays as it is, the same
        # document with the same files, and the new version waits.
        page.execute("window.openedBeforeTheNewVersion = true;")
        state = new_version_waits(driver)
        unchanged = page.execute("""return window.openedBeforeTheNewVersion === true
            && !document.querySelector('meta[name=test-version]')
            && control('lblResult').textContent;""")
        checks.expect(state == "installed" and unchanged == "1562 KBit/S",
                      f"a new version waits and leaves the open page as it is ({state}, {unchanged!r})")
        served = driver.execute_async_script("""const done = arguments[arguments.length - 1];
            Promise.all([navigator.serviceWorker.getRegistration(), fetch('./').then(r => r.text())])
              .then(([registration, html]) => done([!!registration.waiting, html.includes('test-version')]));""")
        checks.expect(served == [True, False], f"the open page's files are still the old version's ({served})")

        # The next visit: the tab closes, another opens the page.
        driver.switch_to.new_window("tab")
        driver.close()
        driver.switch_to.window(driver.window_handles[0])
        web.Page(driver, server.origin + "/b")
        wait_until_active(driver, "a")
        page = web.Page(driver, server.origin + "/a")
        checks.expect(page.execute("return !!document.querySelector('meta[name=test-version]')"),
                      "the next visit shows the new version")
        copies = kept_copies(driver)
        ours = copies_of(copies, "a")
        checks.expect(len(ours) == 1 and ours != copies_of(first, "a") and ours[0].startswith("ovinta-2-"),
                      f"only the new version's copy of the page is kept ({first} → {copies})")
        checks.expect(copies_of(copies, "b") == copies_of(first, "b") and "notes" in copies,
                      f"the other page's copy and another program's cache stay ({copies})")
finally:
    server.stop()
    scratch.cleanup()
checks.exit()
