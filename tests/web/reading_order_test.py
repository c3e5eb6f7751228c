#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The window as a screen reader's browse mode reads it, from Chromium's
accessibility tree in document order once the program has taken over: the
caption as the page's heading, then row by row as drawn, each bold caption
a heading of the second level above its controls, the list named by its
caption, and nothing else; the headings keep the window's font. No element
takes a tab stop of its own number: the design's Tab order is the
program's.
  reading_order_test.py PAGE_FOLDER
"""
import sys

import page_session as web

# What browse mode meets, in order: a heading by its level and text, a
# field by its value, a control by its name, a text as it reads.
EXPECTED = [("heading 1", "Ovinta"),
            ("heading 2", "Länge des Rohlings"), ("textbox", "80:00"),
            ("slider", "Länge des Rohlings in Sekunden"),
            ("heading 2", "Länge des MPEG-Streams"), ("textbox", "60:00"), ("text", "mm:ss"),
            ("textbox", "3600"), ("text", "ssss"), ("slider", "Länge des MPEG-Streams in Sekunden"),
            ("heading 2", "Verwendete Streams"), ("checkbox", "Audio 1"), ("checkbox", "Audio 2"),
            ("heading 2", "Bitrate Audio"), ("combobox", "Bitrate Audio"),
            ("heading 2", "Bitrate Video"), ("text", "1561 KBit/S")]
# Read as one: a control's own texts are its value or its name.
WHOLE = {"textbox", "slider", "checkbox", "combobox", "ComboBoxSelect", "image", "img"}


def read_in_order(driver):
    """The page's main landmark as browse mode meets it, walking the
    accessibility tree from its root in document order."""
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    by_id = {node["nodeId"]: node for node in nodes}
    read = []

    def text_of(node):
        if node.get("ignored"):
            return "".join(text_of(by_id[c]) for c in node.get("childIds", []) if c in by_id)
        if node.get("role", {}).get("value") == "StaticText":
            return node.get("name", {}).get("value", "")
        return "".join(text_of(by_id[c]) for c in node.get("childIds", []) if c in by_id)

    def walk(node, in_main):
        role = node.get("role", {}).get("value")
        name = node.get("name", {}).get("value", "")
        if not node.get("ignored") and in_main:
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            children = [by_id[c] for c in node.get("childIds", []) if c in by_id]
            if role == "heading":
                read.append((f"heading {properties.get('level')}", text_of(node)))
                return
            if role == "textbox":
                read.append((role, node.get("value", {}).get("value")))
                return
            if role in WHOLE:
                read.append(("combobox" if role == "ComboBoxSelect" else role, name))
                return
            if role == "LabelText" and any(c.get("role", {}).get("value") == "checkbox" for c in children):
                box = next(c for c in children if c.get("role", {}).get("value") == "checkbox")
                read.append(("checkbox", box.get("name", {}).get("value", "")))
                return
            if role == "StaticText":
                if name.strip():
                    read.append(("text", name))
                return
        for child in node.get("childIds", []):
            if child in by_id:
                walk(by_id[child], in_main or role == "main")

    walk(nodes[0], False)
    return read


checks = web.Checks()
with web.served(sys.argv[1]) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    driver.execute_cdp_cmd("Accessibility.enable", {})
    read = read_in_order(driver)
    shown = "".join(f"\n      {what}: {text!r}" for what, text in read)
    checks.expect(read == EXPECTED, f"browse mode reads the window row by row under its headings:{shown}")

    looks = page.execute("""const font = e => { const s = getComputedStyle(e);
            return [s.fontFamily, s.fontSize, s.fontWeight, s.fontStyle]; };
        return {window: font(window_element()),
                headings: [...window_element().querySelectorAll('h2')].map(h => [h.id, font(h)])};""")
    family, size, _, style = looks["window"]
    for name, (heading_family, heading_size, weight, heading_style) in looks["headings"]:
        checks.expect((heading_family, heading_size, weight, heading_style) == (family, size, "700", style),
                      f"the heading {name} keeps the window's font, bold "
                      f"({heading_family}, {heading_size}, {weight}, {heading_style})")
    checks.expect(len(looks["headings"]) == 5, f"five bold captions are headings ({len(looks['headings'])})")

    numbered = page.execute("return [...document.querySelectorAll('[tabindex]')]"
                            ".filter(e => e.tabIndex > 0).map(e => e.id || e.outerHTML);")
    checks.expect(not numbered, f"no element takes a tab stop of its own number ({numbered})")
checks.exit()
