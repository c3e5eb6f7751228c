#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page keeps to itself: its security policy allows only its own files,
every request the browser records goes to the page's own origin, and after a
session of real keys and clicks nothing is stored, no cookie and nothing in
localStorage, sessionStorage or IndexedDB.
  privacy_test.py PAGE_FOLDER
"""
import base64
import hashlib
import json
import sys

from selenium.webdriver.common.keys import Keys

import page_session as web

checks = web.Checks()
with web.served(sys.argv[1]) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    page.click_at(170, 140)
    page.press(Keys.ARROW_RIGHT, Keys.END, Keys.TAB, Keys.SPACE, Keys.TAB, Keys.TAB, Keys.TAB, Keys.ARROW_DOWN)
    # The last click's result shown: the session's keys and clicks have all
    # been handled.
    before = page.result()
    page.click("cbStream(2)", dx=6)
    shown = page.result_other_than(before)
    checks.expect(shown != before, f"the keys and clicks reached the page ({before!r} → {shown!r})")

    policy = driver.execute_script(
        "return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]')?.content ?? ''")
    directives = {d.split()[0]: d.split()[1:] for d in policy.replace("\n", " ").split(";") if d.strip()}
    # The one script in the page, allowed by its digest, and nothing else.
    inline = driver.execute_script("return [...document.scripts].filter(s => !s.src).map(s => s.textContent);")
    digests = ["'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'" for text in inline]
    checks.expect(directives.get("default-src") == ["'self'"] and len(inline) == 1 and
                  directives.get("script-src") == ["'self'", "'wasm-unsafe-eval'"] + digests,
                  f"the security policy allows only the page's own files, its one script and WebAssembly "
                  f"({directives})")
    checks.expect(not {"data:", "blob:", "*"} & {source for sources in directives.values() for source in sources},
                  f"nor any data: or blob: address ({directives})")

    requests = [json.loads(entry["message"])["message"] for entry in driver.get_log("performance")]
    urls = sorted({m["params"]["request"]["url"] for m in requests if m["method"] == "Network.requestWillBeSent"})
    foreign = [url for url in urls if not url.startswith(server.origin + "/")]
    checks.expect(urls and not foreign, f"{len(urls)} addresses asked for, all of the page's origin {foreign}")
    checks.expect(any(url.endswith("/ovinta.wasm") for url in urls), "the browser's record holds the program's own request")

    cookies = driver.execute_cdp_cmd("Network.getAllCookies", {})["cookies"]
    checks.expect(cookies == [], f"no cookie ({cookies})")
    stores = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        indexedDB.databases().then(databases => done({
            local: localStorage.length, session: sessionStorage.length,
            indexedDB: databases.map(d => d.name), cookie: document.cookie}));""")
    checks.expect(stores == {"local": 0, "session": 0, "indexedDB": [], "cookie": ""},
                  f"nothing in localStorage, sessionStorage or IndexedDB ({stores})")
    errors = page.console_errors()
    checks.expect(not errors, f"the policy blocks nothing the page needs: no error in the console {errors}")
checks.exit()
