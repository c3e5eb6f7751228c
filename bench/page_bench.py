#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page as a visitor feels it, in headless Chromium on this machine:
from navigation to the first frame that shows the result, at the first
visit (nothing kept) and at the next (from the service worker's copy),
beside a page of one Qt label built with the same Qt (the floor), started
in turn; and the bytes of the page, raw and gzip-compressed.
  page_bench.py PAGE_FOLDER FLOOR_FOLDER [RUNS]
"""
import gzip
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
# its result (the floor: its label), and notes when it first appears.
WATCH = web.FIND_WINDOW + """
window.firstText = null;
const watch = () => {
  const canvas = window_element()?.querySelector('canvas');
  if (canvas && canvas.width > 0) {
    const scale = canvas.width / 180, [x, y, w, h] = %s;
    const pixels = canvas.getContext('2d').getImageData(x * scale, y * scale, w * scale, h * scale).data;
    for (let i = 0; i < pixels.length; i += 4)
      if (pixels[i + 3] > 0 && pixels[i] + pixels[i + 1] + pixels[i + 2] < 200) {
        window.firstText = performance.now();
        return;
      }
  }
  requestAnimationFrame(watch);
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


times = {("ovinta", "first"): [], ("ovinta", "next"): [], ("floor", "first"): [], ("floor", "next"): []}
servers = {"ovinta": web.PageServer(page_folder), "floor": web.PageServer(floor_folder)}
try:
    for _ in range(runs):
        for subject in ("ovinta", "floor"):
            with web.browser() as driver:
                times[subject, "first"].append(first_text(driver, servers[subject].origin, REGIONS[subject]))
                if subject == "ovinta":  # the floor keeps no copy of itself
                    driver.execute_script("return navigator.serviceWorker.ready")
                    time.sleep(1)
                times[subject, "next"].append(first_text(driver, servers[subject].origin, REGIONS[subject]))
finally:
    for server in servers.values():
        server.stop()


def page_bytes(folder, names):
    raw = packed = 0
    for name in names:
        with open(os.path.join(folder, name), "rb") as file:
            data = file.read()
        raw += len(data)
        packed += len(gzip.compress(data, 9, mtime=0))
    return raw, packed


# What the first visit loads before the window shows, and all the
# service worker keeps.
start = ["index.html", "loader.js", "ovinta.js", "ovinta.wasm"]
everything = sorted(os.listdir(page_folder))
median = {key: statistics.median(values) for key, values in times.items()}
print(f"page: navigation to the first frame that shows the result (medians of {runs}), beside a page of one Qt label")
for visit, what in (("first", "first visit, nothing kept"), ("next", "next visit, from the kept copy")):
    print(f"  {what:32} {median['ovinta', visit]:7.0f} ms   floor {median['floor', visit]:7.0f} ms   "
          f"x{median['ovinta', visit] / median['floor', visit]:.2f}")
for label, names in (("to start", start), ("the whole page", everything)):
    raw, packed = page_bytes(page_folder, names)
    print(f"  bytes {label:16} {raw / 1e6:6.2f} MB raw  {packed / 1e6:6.2f} MB gzip-compressed")
floor_raw, floor_packed = page_bytes(floor_folder, ["index.html", "loader.js", "floor_window.js", "floor_window.wasm"])
print(f"  bytes of the floor page  {floor_raw / 1e6:6.2f} MB raw  {floor_packed / 1e6:6.2f} MB gzip-compressed")
raw, packed = page_bytes(page_folder, everything)
print(f"page: first frame x{median['ovinta', 'first'] / median['floor', 'first']:.2f} of a one-label Qt page "
      f"({median['ovinta', 'first']:.0f} ms), next visit {median['ovinta', 'next']:.0f} ms · "
      f"{packed / 1e6:.2f} MB gzip-compressed, {raw / 1e6:.2f} MB raw")
