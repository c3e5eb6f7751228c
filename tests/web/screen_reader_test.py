#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a blind user meets in the page: every control in the browser's
accessibility tree with its German name, a fitting role and its value; and
after real keys, each new result's words in the page's live region, once
each, in order, as on the desktop.
  screen_reader_test.py PAGE_FOLDER
"""
import sys
import time

from selenium.webdriver.common.keys import Keys

import page_session as web

checks = web.Checks()


def tree(driver):
    """The browser's accessibility tree: role, name, value and properties of
    every node that is not ignored."""
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    found = []
    for node in nodes:
        if node.get("ignored"):
            continue
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        found.append({"role": node.get("role", {}).get("value"), "name": node.get("name", {}).get("value", ""),
                      "value": node.get("value", {}).get("value"), **properties})
    return found


def find(nodes, roles, name):
    return next((n for n in nodes if n["role"] in roles and n["name"] == name), None)


with web.served(sys.argv[1]) as (driver, server, scratch):
    # The words as they reach the live region, each change of its text, from
    # before the page's own scripts run: whatever its start says is heard.
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
        window.spokenWords = [];
        new MutationObserver(changes => {
            const region = document.getElementById('spoken-result');
            if (region && changes.some(change => region.contains(change.target))) {
                window.spokenWords.push(region.textContent);
            }
        }).observe(document, {childList: true, characterData: true, subtree: true});"""})
    page = web.Page(driver, server.origin)
    driver.execute_cdp_cmd("Accessibility.enable", {})
    # The tree once the browser has built it for the window's controls.
    deadline = time.monotonic() + 30
    while not find(nodes := tree(driver), {"slider"}, "Länge des Rohlings in Sekunden"):
        if time.monotonic() > deadline:
            raise AssertionError("timed out after 30 s waiting for the accessibility tree to hold the disc's bar")
        time.sleep(0.1)

    # A slider, for which screen readers leave their browse mode by
    # themselves; its value said in seconds, as its name says (the tree's
    # valuetext stays empty here; Orca hears the words, its own test).
    for name, value, words, low, high in (("Länge des Rohlings in Sekunden", 4800, "4800", 4000, 7200),
                                          ("Länge des MPEG-Streams in Sekunden", 3600, "3600", 1, 7200)):
        bar = find(nodes, {"slider"}, name)
        checks.expect(bar is not None and (bar["value"], bar.get("valuemin"), bar.get("valuemax"),
                                            bar.get("orientation")) == (value, low, high, "horizontal"),
                      f"a horizontal slider {name!r} at {value} from {low} to {high} ({bar})")
        said = page.execute(f"""return [...window_element().querySelectorAll('input[type=range]')]
            .find(e => e.getAttribute('aria-label') === {name!r})?.getAttribute('aria-valuetext');""")
        checks.expect(said == words, f"which it says as {words} ({said!r})")
    for name in ("Audio 1", "Audio 2"):
        box = find(nodes, {"checkbox"}, name)
        checks.expect(box is not None and box.get("checked") == "true", f"a check box {name!r}, checked ({box})")
    rates = find(nodes, {"combobox", "ComboBoxSelect", "listbox", "ComboBoxMenuButton"}, "Bitrate Audio")
    checks.expect(rates is not None and rates["value"] == "128 KBit/S",
                  f"a list 'Bitrate Audio' that shows 128 KBit/S ({rates})")
    for name, value in (("Länge des Rohlings in Minuten:Sekunden", "80:00"),
                        ("Länge des MPEG-Streams in Minuten:Sekunden", "60:00"),
                        ("Länge des MPEG-Streams in Sekunden", "3600")):
        field = find(nodes, {"textbox"}, name)
        checks.expect(field is not None and field["value"] == value and field.get("readonly") is True,
                      f"a read-only field {name!r} holding {value} ({field})")
    result = find(nodes, {"StaticText"}, "1561 KBit/S")
    checks.expect(result is not None, "the result 1561 KBit/S as text")
    for label in ("Länge des Rohlings", "Länge des MPEG-Streams", "Verwendete Streams", "Bitrate Video"):
        checks.expect(find(nodes, {"StaticText"}, label) is not None, f"the label {label!r} as text")
    # The program has taken the window over (web.Page waits for that), and
    # its start is done.
    at_start = driver.execute_script("return window.spokenWords")
    checks.expect(at_start == [], f"nothing is said before the first key ({at_start})")

    # The keys of the desktop's screen-reader test: the disc's bar, the
    # first track, then the list.
    for key in (Keys.TAB, Keys.ARROW_RIGHT, Keys.END, Keys.TAB, Keys.SPACE, Keys.TAB, Keys.TAB, Keys.TAB,
                Keys.ARROW_DOWN, Keys.HOME):
        page.press(key)
    ceiling = "Obergrenze {} KBit/S statt der zu hohen errechneten Video-Bitrate"
    # The list's rate the screen reader reads from the list itself.
    expected = ["Video-Bitrate 1562 KBit/S", ceiling.format(2344), ceiling.format(2472), ceiling.format(2440),
                ceiling.format(2488)]
    said = "return window.spokenWords.filter(words => words)"
    # Once the last key's result shows, all its words have reached the region.
    page.result_until("2488 KBit/S")
    spoken = driver.execute_script(said)
    checks.expect(spoken == expected, f"the live region says each new result once, in order: {spoken}")

    nodes = tree(driver)
    bar = find(nodes, {"slider"}, "Länge des Rohlings in Sekunden")
    checks.expect(bar is not None and bar["value"] == 7200, f"the disc's bar now stands at 7200 ({bar})")
    box = find(nodes, {"checkbox"}, "Audio 1")
    checks.expect(box is not None and box.get("checked") == "false", f"the first track's box is unchecked ({box})")
    rates = find(nodes, {"combobox", "ComboBoxSelect", "listbox", "ComboBoxMenuButton"}, "Bitrate Audio")
    checks.expect(rates is not None and rates["value"] == "112 KBit/S", f"the list shows 112 KBit/S ({rates})")
    field = find(nodes, {"textbox"}, "Länge des Rohlings in Minuten:Sekunden")
    checks.expect(field is not None and field["value"] == "120:00", f"the disc's field holds 120:00 ({field})")
    checks.expect(find(nodes, {"StaticText"}, "2488 KBit/S") is not None, "the result 2488 KBit/S as text")
    late = driver.execute_script(said)[len(spoken):]
    checks.expect(not late, f"and nothing more after the last key's result ({late})")
checks.exit()
