#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Behind a server that compresses, the page's loading line counts what has
arrived of the program against the size the build knows: while the last
part of the compressed program is still held back at the server, it says
less than 100 %, and it says 100 % once that part has arrived. Once with
gzip, once with brotli.
  progress_test.py PAGE_FOLDER
"""
import re
import sys
import threading
import time

import page_session as web

# Every text the loading line shows, as it changes.
RECORD = """
window.loadingTexts = [];
new MutationObserver(() => {
  const line = document.getElementById('loading');
  if (line) window.loadingTexts.push(line.textContent);
}).observe(document, { subtree: true, childList: true, characterData: true });
"""
HELD_BACK = 64 * 1024


class HoldingHandler(web.PageHandler):
    """Sends the program but its last bytes, then waits for the test."""

    def copyfile(self, source, destination):
        if not self.path.startswith("/ovinta.wasm"):
            return super().copyfile(source, destination)
        data = source.read()
        destination.write(data[:-HELD_BACK])
        destination.flush()
        self.server.holding.set()
        self.server.release.wait(60)
        destination.write(data[-HELD_BACK:])


def percentages(texts):
    return [int(found.group(1)) for text in texts if (found := re.search(r"(\d+) %", text))]


web.skip_unless_browser()
checks = web.Checks()
for encoding in ("gzip", "br"):
    server = web.PageServer(sys.argv[1], encodings=(encoding,), handler=HoldingHandler)
    server.server.holding, server.server.release = threading.Event(), threading.Event()
    try:
        with web.browser() as driver:
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD})
            driver.get(server.origin + "/")
            if not server.server.holding.wait(60):
                raise AssertionError("timed out waiting for the page to ask for its program")
            time.sleep(1)  # what has arrived is counted
            held = percentages(driver.execute_script("return window.loadingTexts"))
            server.server.release.set()
            web.Page(driver, reload=False)
            every = percentages(driver.execute_script("return window.loadingTexts"))
            checks.expect(len(set(held)) >= 2 and max(held) < 100,
                          f"{encoding}: while the end of the program is held back, the progress rises but stays "
                          f"below 100 % ({held[:2]}…{held[-1:]})")
            checks.expect(100 in every and every == sorted(every),
                          f"{encoding}: it rises to 100 % once the whole program has arrived (…{every[-3:]})")
    finally:
        server.server.release.set()
        server.stop()
checks.exit()
