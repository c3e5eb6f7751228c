#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Each of the page's files crosses the line at most once a visit: at the
first visit the service worker keeps what the page has just fetched (the
server only confirms it, 304), and the next visit starts from that copy.
Counted at a server that sends the files' compressed forms, as the server
sees them, and sends the program as slowly as a slow line would, so that
whatever asks for it while it is on its way shows.
  requests_test.py PAGE_FOLDER
"""
import collections
import sys
import time

import page_session as web


class SlowLineHandler(web.PageHandler):
    """Takes two seconds to send the program."""

    def copyfile(self, source, destination):
        if not self.path.startswith("/ovinta.wasm"):
            return super().copyfile(source, destination)
        data = source.read()
        chunk = len(data) // 40 + 1
        for start in range(0, len(data), chunk):
            destination.write(data[start:start + chunk])
            destination.flush()
            time.sleep(0.05)


def downloads(requests):
    """How often each file was sent whole (status 200) among `requests`."""
    return collections.Counter(path for method, path, status in requests if method == "GET" and status == 200)



web.skip_unless_browser()
checks = web.Checks()
server = web.PageServer(sys.argv[1], encodings=("br", "gzip"), handler=SlowLineHandler)
try:
    with web.browser() as driver:
        web.Page(driver, server.origin)
        web.wait_for(driver, "return !!navigator.serviceWorker.controller", "the service worker to keep the page")
        first = list(server.requests)
        sent = downloads(first)
        twice = {path: count for path, count in sent.items() if count > 1}
        checks.expect(sent["/ovinta.wasm"] == 1 and not twice,
                      f"the first visit sends each file once ({len(first)} requests; more than once: {twice})")
        confirmed = [path for _, path, status in first if status == 304]
        checks.expect("/ovinta.wasm" in confirmed,
                      f"the service worker's copy of the program is confirmed, not sent again ({confirmed})")

        del server.requests[:]
        web.Page(driver, server.origin)
        sent = downloads(server.requests)
        checks.expect(all(count <= 1 for count in sent.values()) and "/ovinta.wasm" not in sent,
                      f"the next visit starts from the kept copy (sent whole: {dict(sent)})")

    # A browser that keeps nothing in its HTTP cache, as DevTools can make it:
    # the worker still has the program from the page.
    with web.browser() as driver:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        del server.requests[:]
        web.Page(driver, server.origin)
        web.wait_for(driver, "return !!navigator.serviceWorker.controller", "the service worker to keep the page")
        sent = downloads(server.requests)
        checks.expect(sent["/ovinta.wasm"] == 1,
                      f"with the HTTP cache off, the program is sent once ({sent['/ovinta.wasm']} times)")
finally:
    server.stop()
checks.exit()
