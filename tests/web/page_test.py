#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page in a real browser, as a person uses it: it loads in German with
no error, opens with the start-up result, and follows real keys, clicks, held
arrows and troughs and a dragged thumb as the desktop program does, the
ceiling in red; its tool-tips are the design's; the result can be selected;
and where the program cannot run, it says so in German.
  page_test.py PAGE_FOLDER
"""
import os
import shutil
import sys
import tempfile
import threading

import page_session as web

checks = web.Checks()
with web.served(sys.argv[1]) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    checks.expect(driver.execute_script("return document.documentElement.lang") == "de", "the page is German")
    checks.expect(driver.title == "Ovinta", f"the page is titled Ovinta ({driver.title!r})")

    def result_is(expected, red, what):
        result = page.result_until(expected)
        checks.expect(result == expected and page.result_red() == red,
                      f"{what}: {result!r}, {'red' if page.result_red() else 'not red'}")

    result_is("1561 KBit/S", False, "the start-up result")
    checks.expect(page.colour_of("lblResult") == [0, 0, 0], "in black")
    checks.expect([page.text_of(name) for name in ("txtCDSize", "txtMPGSize", "txtMPEGSizeinSec")]
                  == ["80:00", "60:00", "3600"], "the fields read 80:00, 60:00 and 3600")

    # The keyboard: Tab from the page's top reaches the disc's bar first.
    for keys, expected, red, what in (
            (("Tab", "Right"), "1562 KBit/S", False, "Tab, Right on the disc's bar: 4801 s"),
            (("End",), "2344 KBit/S", True, "End: the ceiling"),
            (("Home",), "1251 KBit/S", False, "Home: the smallest disc"),
            (("PageDown",), "1275 KBit/S", False, "Page Down: a minute more"),
            (("PageUp",), "1251 KBit/S", False, "Page Up: a minute less"),
            (("Down",), "1252 KBit/S", False, "Down: a second more"),
            (("Tab", "Space"), "1400 KBit/S", False, "Tab and space: the first track off"),
            (("Tab", "Tab", "Tab", "Up"), "1419 KBit/S", False, "Tab to the list, Up: 112 KBit/S")):
        page.press(*keys)
        result_is(expected, red, what)
    checks.expect(page.text_of("txtCDSize") == "66:41", f"the disc's field follows ({page.text_of('txtCDSize')!r})")
    checks.expect(page.colour_of("lblResult") == [0, 0, 0], "the result is black again below the ceiling")

    # The mouse: a box, an arrow, the trough, each held too.
    page.click("cbStream(2)", dx=6)
    result_is("1549 KBit/S", False, "a click on the second box: that track off too")
    page.click("cbStream(2)", dx=40)
    result_is("1419 KBit/S", False, "a click on its caption: on again")
    x, y, w, h = web.DESIGN_PLACES["scrMPGSize"]
    # A click on each arrow and one on the trough, each one step. A busy
    # machine can bring a click's release a repeat's delay after its press:
    # then the page, having rightly repeated, is opened anew for another go.
    for attempt in range(5):
        page.watch_bar_presses()
        page.click_at(x + w - 6, y + h / 2)
        right_arrow = page.text_of("txtMPEGSizeinSec")
        page.click_at(x + 6, y + h / 2)
        left_arrow = page.text_of("txtMPEGSizeinSec")
        page.click_at(x + w - 6, y + h / 2)
        page.click_at(x + 30, y + h / 2)
        trough = page.text_of("txtMPEGSizeinSec"), page.text_of("txtMPGSize")
        if not page.a_bar_press_lasted_a_repeats_delay():
            break
        print(f"a click reached the page as a press held a repeat's delay (go {attempt + 1}): the page anew")
        page = web.Page(driver)
    checks.expect(right_arrow == "3601", f"the stream's right arrow: a second more ({right_arrow!r})")
    checks.expect(left_arrow == "3600", f"its left arrow: a second less ({left_arrow!r})")
    checks.expect(trough[0] == "3571", f"the trough left of the thumb: 30 s less ({trough[0]!r})")
    checks.expect(trough[1] == "59:31", f"in minutes too ({trough[1]!r})")
    # Held, an arrow repeats; the trough repeats until the thumb reaches the
    # pointer, and stops there: a press at the pointer then leaves the value.
    page.mouse_to(page.left + x + w - 6, page.top + y + h / 2)
    page.mouse_button("mousePressed")
    held = page.value_until("scrMPGSize", lambda value: value > 3571 + 5)
    page.mouse_button("mouseReleased")
    held = page.bar_value_once_still("scrMPGSize")
    pointer = x + 100, y + h / 2
    page.mouse_to(page.left + pointer[0], page.top + pointer[1])
    page.mouse_button("mousePressed")
    reached = page.bar_value_once_still("scrMPGSize")
    page.mouse_button("mouseReleased")
    page.click_at(*pointer)
    checks.expect(reached > held + 30 and (reached - held) % 30 == 0 and page.bar_value("scrMPGSize") == reached,
                  f"the trough held steps until the thumb is under the pointer ({held} → {reached} s, "
                  f"{page.bar_value('scrMPGSize')} s after a press there)")

    # A dragged thumb, from where the trough left it: the texts and the
    # result follow it while it moves.
    page.click_at(*web.middle("lblX(2)"))  # nothing there: the keys leave the list
    before = page.result()
    value = page.bar_value("scrMPGSize")
    page.mouse_to(page.left + pointer[0], page.top + pointer[1])
    page.mouse_button("mousePressed")
    during = [(page.text_of("txtMPEGSizeinSec"), before)]
    for step in range(1, 6):
        page.mouse_to(page.left + pointer[0] - 8 * step, page.top + pointer[1])
        # Each move's effect, which a busy browser may bring a frame later.
        during.append((page.text_other_than("txtMPEGSizeinSec", during[-1][0]), page.result()))
    during = during[1:]
    page.mouse_button("mouseReleased")
    checks.expect(len(set(during)) >= 3 and during[-1][1] != before and int(during[-1][0]) < value,
                  f"dragging the stream's thumb changes the texts and the result while it moves ({during})")

    # The tool-tips, as the browser shows them: the elements' titles.
    for name, design in web.DESIGN_TOOL_TIPS.items():
        title = page.execute(f"return control({name!r}).title;")
        checks.expect(design is None or title == design,
                      f"{name} has the tool-tip {design!r} ({title!r})")

    # The result is text: selected, it is what the clipboard would take.
    selected = page.execute("""getSelection().selectAllChildren(control('lblResult'));
                               return getSelection().toString();""")
    checks.expect(selected == page.result(), f"the result can be selected as text ({selected!r})")

    errors = page.console_errors()
    checks.expect(not errors, f"no error in the console {errors}")

    with web.browser() as without:
        # A browser without WebAssembly, as the page meets it.
        without.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "delete globalThis.WebAssembly;"})
        without.get(server.origin + "/")
        web.wait_for(without, "return document.getElementById('failure')?.textContent"
                              ".startsWith('Dieser Browser kann kein WebAssembly ausführen')",
                     "a browser without WebAssembly to be told so in German", timeout=20)

# A server that lacks the program: the page says so in German.
missing = tempfile.mkdtemp(prefix="ovinta-web-test-")
try:
    shutil.copytree(sys.argv[1], f"{missing}/page")
    for name in os.listdir(f"{missing}/page"):
        if name.startswith("ovinta.wasm"):
            os.remove(f"{missing}/page/{name}")
    with web.served(f"{missing}/page") as (driver, server, scratch):
        driver.get(server.origin + "/")
        web.wait_for(driver, "return document.getElementById('failure')?.textContent.includes('nicht geladen')",
                     "the page to say that the program did not load", timeout=20)
finally:
    shutil.rmtree(missing, ignore_errors=True)


# The window shows before its program has loaded: what a visitor changes
# there is what the program finds, and computes, once it runs. The server
# holds the program back until the visitor has done so.
program_held = threading.Event()


class SlowProgram(web.PageHandler):
    def do_GET(self):
        if self.path.startswith("/ovinta.wasm"):
            program_held.wait(60)
        super().do_GET()


with web.browser() as driver:
    server = web.PageServer(sys.argv[1], handler=SlowProgram)
    try:
        early = web.Page(driver, server.origin, timeout=20, program=False)
        ready = early.execute("return document.getElementById('page-status').textContent")
        early.click("cbStream(1)", dx=6)
        # Back to the disc's bar, past the stream's: before the program
        # runs, Tab takes the document's order, the window's rows.
        early.press("Shift+Tab", "Shift+Tab", "End")
        program_held.set()
        early.await_window(30)
        checks.expect(not ready and early.result_until("2472 KBit/S") == "2472 KBit/S" and early.result_red()
                      and early.text_of("txtCDSize") == "120:00",
                      f"a box and a bar changed before the program ran are what it computes ({ready!r}, "
                      f"{early.result()!r}, {early.text_of('txtCDSize')!r})")
    finally:
        program_held.set()
        server.stop()
checks.exit()
