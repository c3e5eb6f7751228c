#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page as axe-core, the accessibility auditor of browsers' developer
tools and of Lighthouse, finds it in headless Chromium once the program has
taken the window over: no violation of any of its rules at the start and at
the ceiling (the disc's bar at its end, by the End key), in a light and a
dark scheme, and at the start on a phone (390 x 844 at ratio 3, touch
only). The bars' aria-valuenow, which the markup writes out beside their
role, follows their value.
  axe_test.py PAGE_FOLDER AXE_MIN_JS
"""
import json
import os
import sys

import ceiling
import page_session as web

page_folder, axe_script = sys.argv[1], sys.argv[2]
if not os.path.isfile(axe_script):
    print(f"axe-core ({axe_script}) is not installed")
    sys.exit(77)
with open(axe_script, encoding="utf-8") as file:
    AXE = file.read()

# Every rule that axe runs by default (WCAG 2 A and AA, 2.1 and 2.2, and its
# best practices); what it could not decide is listed, not failed.
RUN = """
const done = arguments[arguments.length - 1];
axe.run(document, {resultTypes: ['violations', 'incomplete']}).then(
    results => done(JSON.stringify({
        version: axe.version,
        violations: results.violations.map(v => ({id: v.id, impact: v.impact, help: v.help,
            nodes: v.nodes.map(n => ({target: n.target, summary: n.failureSummary}))})),
        incomplete: results.incomplete.map(v => v.id)})),
    error => done(JSON.stringify({error: String(error)})));
"""

BARS_IN_STEP = """return [...window_element().querySelectorAll('input[type=range]')]
    .map(bar => [bar.getAttribute('aria-label'), bar.value, bar.getAttribute('aria-valuenow')]);"""

checks = web.Checks()


def audit(driver, page, what):
    driver.execute_script(AXE + "\nreturn true;")
    found = json.loads(driver.execute_async_script(RUN))
    if "error" in found:
        raise AssertionError(f"{what}: axe failed: {found['error']}")
    described = "".join(f"\n      {v['id']} ({v['impact']}): {v['help']}" +
                        "".join(f"\n        {n['target']}: {n['summary']}" for n in v["nodes"])
                        for v in found["violations"])
    checks.expect(not found["violations"], f"{what}: no violation of axe {found['version']}'s rules{described}")
    if found["incomplete"]:
        print(f"      for a person to judge: {', '.join(found['incomplete'])}")
    for name, value, now in page.execute(BARS_IN_STEP):
        checks.expect(now == value, f"{what}: the bar {name!r} has aria-valuenow {now!r}, its value {value!r}")


driver_timeout = 120
for scheme in ("light", "dark"):
    with web.served(page_folder) as (driver, server, scratch):
        driver.set_script_timeout(driver_timeout)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
        page = web.Page(driver, server.origin)
        audit(driver, page, f"the start, {scheme}")
        ceiling.move_disc_bar_to_its_end(page)
        described = page.execute("return control('lblResult').getAttribute('aria-description');")
        checks.expect(described.startswith("Obergrenze"), f"the ceiling, {scheme}: the result is the ceiling "
                                                          f"({described!r})")
        audit(driver, page, f"the ceiling, {scheme}")

with web.served(page_folder, ratio=3, width=390, height=844, phone=True) as (driver, server, scratch):
    driver.set_script_timeout(driver_timeout)
    page = web.Page(driver, server.origin)
    audit(driver, page, "the start on a phone")
checks.exit()
