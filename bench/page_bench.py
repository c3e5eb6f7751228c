#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page as a visitor feels it, in headless Chromium on this machine:
from navigation to the first frame that shows the result, at the first
visit (nothing kept) and at the next (from the service worker's copy), and
the bytes that crossed the line until then. Beside it, in turn, the floor:
a page of nothing but the result's text, at the result's place. Each is
served with its files' compressed forms: from this machine's own server,
over a 10 Mbit/s line with 40 ms latency, and on Lighthouse's mobile
profile (1.6 Mbit/s, 150 ms, the CPU slowed 4 times). Then, where its npm
folder is given, Lighthouse's four scores of the page (performance,
accessibility, best practices, SEO) on its mobile and its desktop profile,
in the same Chromium, served the same way.
  page_bench.py PAGE_FOLDER [RUNS [LIGHTHOUSE_NPM_FOLDER]]
"""
import collections
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_session as web  # noqa: E402

page_folder = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
lighthouse_folder = sys.argv[3] if len(sys.argv) > 3 else None
web.skip_unless_browser()

# Looks in every frame from the start for the result's text, and notes when
# it first shows and how many bytes had crossed the line by then (the
# document's and every file's that had arrived, headers included). It looks
# in a task queued by the first of each frame's callbacks: after the browser
# has drawn the frame, and before any task the page queues as it draws.
WATCH = web.FIND_WINDOW + """
window.firstText = null;
const look = () => {
  if (window.firstText === null && /KBit\\/S$/.test(control('lblResult')?.textContent ?? '')) {
    const now = performance.now();
    const arrived = performance.getEntriesByType('resource').filter(entry => entry.responseEnd <= now);
    const bytes = [...performance.getEntriesByType('navigation'), ...arrived]
        .reduce((sum, entry) => sum + entry.transferSize, 0);
    window.firstText = [now, bytes];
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
# The floor: the result as the page shows it at start-up, where it shows
# it in its window, and nothing else.
with web.served(page_folder) as (driver, server, _):
    x, y, w, h = web.Page(driver, server.origin).execute("""const r = control('lblResult').getBoundingClientRect();
        const w = window_element().getBoundingClientRect();
        return [r.left - w.left, r.top - w.top, r.width, r.height];""")
FLOOR = f"""<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Ovinta</title></head><body style="margin:0">
<output id="lblResult" style="position:absolute;left:{x}px;top:{y}px;width:{w}px;height:{h}px;font:14pt sans-serif">\
1561 KBit/S</output></body></html>
"""


def first_text(driver, origin):
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
    driver.get(origin + "/")
    deadline = time.monotonic() + 120
    while (shown := driver.execute_script("return window.firstText")) is None:
        if time.monotonic() > deadline:
            raise AssertionError("the page never showed its result")
        time.sleep(0.05)
    return shown


# How the page reaches the browser: (name, line or None for this machine's
# own, CPU slowdown), and how often each is measured.
TEN_MBITS = {"offline": False, "latency": 40, "downloadThroughput": 10e6 / 8, "uploadThroughput": 10e6 / 8}
LIGHTHOUSE_MOBILE = {"offline": False, "latency": 150, "downloadThroughput": 1638.4e3 / 8,
                     "uploadThroughput": 750e3 / 8}
WAYS = [("here", None, 1, runs),
        ("10 Mbit/s, 40 ms", TEN_MBITS, 1, max(3, runs // 2)),
        ("Lighthouse's mobile profile", LIGHTHOUSE_MOBILE, 4, max(3, runs // 2))]
times = collections.defaultdict(list)
bytes_until_shown = {}
with tempfile.TemporaryDirectory(prefix="ovinta-floor-") as floor_folder:
    with open(os.path.join(floor_folder, "index.html"), "w", encoding="utf-8") as floor:
        floor.write(FLOOR)
    servers = {"ovinta": web.PageServer(page_folder, encodings=("br", "gzip")),
               "floor": web.PageServer(floor_folder, encodings=("br", "gzip"))}
    try:
        for way, line, slowdown, count in WAYS:
            for _ in range(count):
                for subject in ("ovinta", "floor"):
                    with web.browser() as driver:
                        if line:
                            driver.execute_cdp_cmd("Network.enable", {})
                            driver.execute_cdp_cmd("Network.emulateNetworkConditions", line)
                        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
                        origin = servers[subject].origin
                        shown, sent = first_text(driver, origin)
                        times[way, subject, "first"].append(shown)
                        bytes_until_shown[subject] = sent
                        if subject == "ovinta":  # the floor keeps no copy of itself
                            web.wait_for(driver, "return !!navigator.serviceWorker.controller",
                                         "the service worker to keep the page")
                        times[way, subject, "next"].append(first_text(driver, origin)[0])
    finally:
        for server in servers.values():
            server.stop()


def folder_bytes(folder, suffix):
    """The bytes of every file the page has, in the form that ends in suffix."""
    total = 0
    for name in os.listdir(folder):
        if name.endswith((".gz", ".br")):
            continue
        path = os.path.join(folder, name)
        total += os.path.getsize(path + suffix) if os.path.exists(path + suffix) else os.path.getsize(path)
    return total


median = {key: statistics.median(values) for key, values in times.items()}
print("page: navigation to the first frame that shows the result (medians), beside a page of only its text")
for way, _, _, count in WAYS:
    print(f"  {way} ({count} runs)")
    for visit, what in (("first", "first visit, nothing kept"), ("next", "next visit, from the kept copy")):
        ovinta, floor = median[way, "ovinta", visit], median[way, "floor", visit]
        print(f"    {what:32} {ovinta:7.0f} ms   floor {floor:7.0f} ms   x{ovinta / floor:.2f}")
print(f"  crossed the line before the result showed: {bytes_until_shown['ovinta'] / 1e3:.1f} KB, "
      f"floor {bytes_until_shown['floor'] / 1e3:.1f} KB")
print(f"  the whole page: {folder_bytes(page_folder, '') / 1e3:.1f} KB raw, "
      f"{folder_bytes(page_folder, '.br') / 1e3:.1f} KB brotli")
here, slow, mobile = (way[0] for way in WAYS)
print(f"page: first frame x{median[here, 'ovinta', 'first'] / median[here, 'floor', 'first']:.2f} of a text-only "
      f"page ({median[here, 'ovinta', 'first']:.0f} ms), next visit x"
      f"{median[here, 'ovinta', 'next'] / median[here, 'floor', 'next']:.2f}; at 10 Mbit/s "
      f"{median[slow, 'ovinta', 'first'] / 1000:.2f} s, on a slow phone {median[mobile, 'ovinta', 'first'] / 1000:.2f} s"
      f" · {bytes_until_shown['ovinta'] / 1e3:.1f} KB before the result")


# Lighthouse, each profile measured in turn, 3 times: the median of each
# score, and the timings of the run with the median performance.
LIGHTHOUSE_CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
LIGHTHOUSE_TIMINGS = ("first-contentful-paint", "largest-contentful-paint", "total-blocking-time",
                      "cumulative-layout-shift", "speed-index")


def lighthouse_run(program, origin, profile):
    """One Lighthouse run on `profile` (mobile or desktop), with a profile,
    temporary and home folder of its own: its report as a dict."""
    scratch = tempfile.mkdtemp(prefix="ovinta-lighthouse-")
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
    environment.update(CHROME_PATH=web.find_chromium(), TMPDIR=scratch, HOME=scratch, XDG_CONFIG_HOME=scratch,
                       XDG_CACHE_HOME=scratch, XDG_RUNTIME_DIR=scratch)
    flags = "--headless=new --disable-gpu --no-first-run --disable-dev-shm-usage --disable-background-networking"
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags += " --no-sandbox"  # Chromium's sandbox refuses root
    report = os.path.join(scratch, "report.json")
    try:
        subprocess.run([program, origin + "/", "--quiet", "--output=json", f"--output-path={report}",
                        "--only-categories=" + ",".join(LIGHTHOUSE_CATEGORIES), f"--chrome-flags={flags}",
                        *(["--preset=desktop"] if profile == "desktop" else [])],
                       env=environment, check=True, timeout=300, stdout=subprocess.DEVNULL)
        with open(report, encoding="utf-8") as file:
            return json.load(file)
    finally:
        web.end_processes_naming(scratch)
        shutil.rmtree(scratch, ignore_errors=True)


# A visitor's first impression on a slow phone's line: one press the moment
# the window shows, before the program has run, on the disc's right arrow
# and on the stream's trough right of its thumb; what the page shows once
# its program runs.
FIRST_PRESSES = [("the disc's right arrow", "#scrCDSize .arrow.right", 0.5, "txtCDSize", "80:01"),
                 ("the stream's trough right of its thumb", "#scrMPGSize input", 0.9, "txtMPGSize", "60:30")]
server = web.PageServer(page_folder, encodings=("br", "gzip"))
pressed = []
try:
    for what, selector, across, field, wanted in FIRST_PRESSES:
        outcomes = []
        for _ in range(3):
            with web.browser() as driver:
                driver.execute_cdp_cmd("Network.enable", {})
                driver.execute_cdp_cmd("Network.emulateNetworkConditions", LIGHTHOUSE_MOBILE)
                driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
                driver.execute_script("location.href = arguments[0];", server.origin + "/")
                place = None
                deadline = time.monotonic() + 60
                while place is None and time.monotonic() < deadline:
                    place = driver.execute_script(f"""const e = document.querySelector({selector!r});
                        if (!e || !e.getBoundingClientRect().width) return null;
                        const r = e.getBoundingClientRect();
                        return [r.left + r.width * {across}, r.top + r.height / 2,
                                document.getElementById('page-status').textContent];""")
                x, y, status = place
                for kind in ("mousePressed", "mouseReleased"):
                    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                                        "button": "left", "clickCount": 1})
                web.wait_for(driver, "return document.getElementById('page-status').textContent !== ''",
                             "the program to run")
                shown = driver.execute_script(f"return document.getElementById({field!r}).value;")
                outcomes.append((shown, status == ""))
        before = sum(early for _, early in outcomes)
        print(f"page: a first press on {what} on Lighthouse's mobile profile, the moment the window showed "
              f"({before} of {len(outcomes)} before the program ran): " + ", ".join(shown for shown, _ in outcomes) +
              f" (wanted {wanted})")
        pressed.append(f"{sum(shown == wanted for shown, _ in outcomes)} of {len(outcomes)} {wanted}")
finally:
    server.stop()
print("page: first press on a slow phone " + ", ".join(pressed))


if lighthouse_folder:
    program = os.path.join(lighthouse_folder, "node_modules", ".bin", "lighthouse")
    server = web.PageServer(page_folder, encodings=("br", "gzip"))
    summary = []
    try:
        for profile in ("mobile", "desktop"):
            reports = [lighthouse_run(program, server.origin, profile) for _ in range(3)]
            scores = {category: statistics.median(round(r["categories"][category]["score"] * 100) for r in reports)
                      for category in LIGHTHOUSE_CATEGORIES}
            typical = sorted(reports, key=lambda r: r["categories"]["performance"]["score"])[1]
            print(f"page: Lighthouse {typical['lighthouseVersion']}, {profile} (3 runs, medians): " +
                  ", ".join(f"{category} {score:.0f}" for category, score in scores.items()))
            print("  " + ", ".join(f"{audit} {typical['audits'][audit]['displayValue']}"
                                   for audit in LIGHTHOUSE_TIMINGS))
            short = [f"{audit['id']} ({audit.get('displayValue') or audit['score']})"
                     for audit in typical["audits"].values()
                     if audit.get("score") is not None and audit["score"] < 1
                     and audit.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings")]
            print("  short of full marks: " + (", ".join(short) or "nothing"))
            summary.append(f"{profile} " + "/".join(f"{score:.0f}" for score in scores.values()))
    finally:
        server.stop()
    print("page: Lighthouse performance/accessibility/best practices/SEO " + " · ".join(summary))
