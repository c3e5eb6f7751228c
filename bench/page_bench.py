#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page as a visitor feels it, in headless Chromium on this machine:
from navigation to the first frame that shows the result, at the first
visit (nothing kept) and at the next (from the service worker's copy),
beside a page of one Qt label built with the same Qt (the floor), started
in turn: from this machine's own server, and over a 10 Mbit/s line with 40
ms latency from a server that sends the files' compressed forms and from
one that sends them as they are; and the bytes of the page, raw and
compressed.
  page_bench.py PAGE_FOLDER FLOOR_FOLDER [RUNS]
"""
import collections
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_session as web  # noqa: E402

page_folder, floor_folder = sys.argv[1], sys.argv[2]
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
web.skip_unless_browser()

# Watches every frame from the start for dark text where the window shows
# its result (the floor: its label), and notes when it first appears. It looks
# in a task queued by the first of each frame's callbacks: after the browser
# has drawn the frame, and before any task the page queues as it draws.
WATCH = web.FIND_WINDOW + """
window.firstText = null;
const look = () => {
  const canvas = window_element()?.querySelector('canvas');
  if (canvas && canvas.width > 0 && window.firstText === null) {
    const scale = canvas.width / 180, [x, y, w, h] = %s;
    const pixels = canvas.getContext('2d').getImageData(x * scale, y * scale, w * scale, h * scale).data;
    for (let i = 0; i < pixels.length; i += 4)
      if (pixels[i + 3] > 0 && pixels[i] + pixels[i + 1] + pixels[i + 2] < 200) {
        window.firstText = performance.now();
        return;
      }
  }
};
const watch = () => {
  if (window.firstText !== null)
    return;
  requestAnimationFrame(watch);  // first in every frame's callbacks
  setTimeout(look, 0);
};
requestAnimationFrame(watch);
"""
# The floor's label stands where the window has "Bitrate Video".
REGIONS = {subject: str(list(web.DESIGN_PLACES[name])) for subject, name in
           (("ovinta", "lblResult"), ("floor", "lblX(6)"))}


def first_text(driver, origin, region):
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH % region})
    driver.get(origin + "/")
    deadline = time.monotonic() + 120
    while (shown := driver.execute_script("return window.firstText")) is None:
        if time.monotonic() > deadline:
            raise AssertionError("the page never showed its text")
        time.sleep(0.05)
    return shown


# How the page reaches the browser: (name, line or None for this machine's
# own, the encodings the server sends), and how often each is measured.
SLOW_LINE = {"offline": False, "latency": 40, "downloadThroughput": 10e6 / 8, "uploadThroughput": 10e6 / 8}
WAYS = [("here", None, ("br", "gzip"), runs),
        ("10 Mbit/s, compressing server", SLOW_LINE, ("br", "gzip"), max(3, runs // 2)),
        ("10 Mbit/s, server that does not compress", SLOW_LINE, (), max(3, runs // 2))]
times = collections.defaultdict(list)
for way, line, encodings, count in WAYS:
    servers = {"ovinta": web.PageServer(page_folder, encodings=encodings),
               "floor": web.PageServer(floor_folder, encodings=encodings)}
    try:
        for _ in range(count):
            for subject in ("ovinta", "floor"):
                with web.browser() as driver:
                    if line:
                        driver.execute_cdp_cmd("Network.enable", {})
                        driver.execute_cdp_cmd("Network.emulateNetworkConditions", line)
                    origin, region = servers[subject].origin, REGIONS[subject]
                    times[way, subject, "first"].append(first_text(driver, origin, region))
                    if subject == "ovinta":  # the floor keeps no copy of itself
                        web.wait_for(driver, "return !!navigator.serviceWorker.controller",
                                     "the service worker to keep the page")
                    times[way, subject, "next"].append(first_text(driver, origin, region))
    finally:
        for server in servers.values():
            server.stop()


def page_bytes(folder, names):
    raw = gz = br = 0
    for name in names:
        path = os.path.join(folder, name)
        raw += os.path.getsize(path)
        gz += os.path.getsize(path + ".gz") if os.path.exists(path + ".gz") else os.path.getsize(path)
        br += os.path.getsize(path + ".br") if os.path.exists(path + ".br") else os.path.getsize(path)
    return raw, gz, br


# What the first visit loads before the window shows, and all the
# service worker keeps.
start = ["index.html", "loader.js", "ovinta.js", "ovinta.wasm"]
everything = sorted(name for name in os.listdir(page_folder) if not name.endswith((".gz", ".br")))
median = {key: statistics.median(values) for key, values in times.items()}
print("page: navigation to the first frame that shows the result (medians), beside a page of one Qt label")
for way, _, _, count in WAYS:
    print(f"  {way} ({count} runs)")
    for visit, what in (("first", "first visit, nothing kept"), ("next", "next visit, from the kept copy")):
        ovinta, floor = median[way, "ovinta", visit], median[way, "floor", visit]
        print(f"    {what:32} {ovinta:7.0f} ms   floor {floor:7.0f} ms   x{ovinta / floor:.2f}")
for label, names in (("to start", start), ("the whole page", everything)):
    raw, gz, br = page_bytes(page_folder, names)
    print(f"  bytes {label:16} {raw / 1e6:6.2f} MB raw  {gz / 1e6:6.2f} MB gzip  {br / 1e6:6.2f} MB brotli")
raw, gz, br = page_bytes(page_folder, ["ovinta.js", "ovinta.wasm"])
print(f"  bytes of the program   {raw / 1e6:6.2f} MB raw  {gz / 1e6:6.2f} MB gzip  {br / 1e6:6.2f} MB brotli")
raw, gz, br = page_bytes(floor_folder, ["index.html", "loader.js", "floor_window.js", "floor_window.wasm"])
print(f"  bytes of the floor page  {raw / 1e6:6.2f} MB raw  {gz / 1e6:6.2f} MB gzip  {br / 1e6:6.2f} MB brotli")
raw, gz, _ = page_bytes(page_folder, everything)
here, slow = WAYS[0][0], WAYS[1][0]
print(f"page: first frame x{median[here, 'ovinta', 'first'] / median[here, 'floor', 'first']:.2f} of a one-label "
      f"Qt page ({median[here, 'ovinta', 'first']:.0f} ms), next visit x"
      f"{median[here, 'ovinta', 'next'] / median[here, 'floor', 'next']:.2f}; at 10 Mbit/s "
      f"{median[slow, 'ovinta', 'first'] / 1000:.1f} s, next {median[slow, 'ovinta', 'next'] / 1000:.2f} s · "
      f"{gz / 1e6:.2f} MB gzip, {raw / 1e6:.2f} MB raw")
