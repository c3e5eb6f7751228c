#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A held arrow or trough belongs to the pointer that pressed it, as on the
desktop: a second finger's touch, move and release neither end it nor steer
it; it ends when its own finger is cancelled or lifted, when the window loses
the focus, when its tab is hidden, and when the bar loses the pointer's
capture. An arrow's press gives the bar the focus, as a click does on the
desktop.
  held_press_test.py PAGE_FOLDER
"""
import sys

import page_session as web

checks = web.Checks()


disc = web.DESIGN_PLACES["scrCDSize"]
stream = web.DESIGN_PLACES["scrMPGSize"]
disc_right_arrow = (disc[0] + disc[2] - 6, disc[1] + disc[3] / 2)
disc_trough_far_right = (disc[0] + disc[2] - 30, disc[1] + disc[3] / 2)
stream_left_arrow = (stream[0] + 6, stream[1] + stream[3] / 2)
stream_right_arrow = (stream[0] + stream[2] - 6, stream[1] + stream[3] / 2)

# Two fingers on a phone's touch screen.
with web.served(sys.argv[1], phone=True, width=390, height=844) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    scale = page.execute("return window_element().getBoundingClientRect().width;") / web.WINDOW_SIZE[0]

    def finger(number, place):
        return {"x": page.left + place[0] * scale, "y": page.top + place[1] * scale, "id": number,
                "radiusX": 4, "radiusY": 4, "force": 1}

    def touch(kind, *fingers):
        # touchStart and touchMove name every finger down; touchEnd the ones lifted.
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": list(fingers)})

    # The first finger holds the disc's right arrow; the second taps beside
    # it, then presses the stream's arrow.
    first = finger(1, disc_right_arrow)
    touch("touchStart", first)
    repeating = page.bar_value_beyond("scrCDSize", 4803)
    label = finger(2, web.middle("lblX(1)"))
    touch("touchStart", first, label)
    touch("touchEnd", label)
    lifted = page.bar_value("scrCDSize")
    after = page.bar_value_beyond("scrCDSize", lifted + 3)
    checks.expect(repeating > 4803 and after > lifted + 3,
                  f"a second finger's lift leaves the held arrow repeating ({repeating}, {lifted} → {after})")
    touch("touchStart", first, finger(2, stream_left_arrow))
    pressed = page.bar_value("scrCDSize")
    after = page.bar_value_beyond("scrCDSize", pressed + 3)
    checks.expect(after > pressed + 3 and page.bar_value("scrMPGSize") == 3600,
                  f"a second finger on the other bar's arrow neither ends the press nor starts its own "
                  f"(disc {pressed} → {after}, stream {page.bar_value('scrMPGSize')})")
    touch("touchCancel")
    cancelled, after = page.bar_value_once_repeats_due("scrCDSize")
    checks.expect(after == cancelled, f"the fingers cancelled, the press ends ({cancelled} → {after})")
    checks.expect(page.execute("return document.activeElement === control('scrCDSize').querySelector('input');"),
                  "the arrow's press gave its bar the focus")

    # The first finger holds the disc's trough near its right end; the
    # second moves to the trough's left end, which would turn the steps
    # round if it steered the press.
    page = web.Page(driver)
    first = finger(1, disc_trough_far_right)
    touch("touchStart", first)
    near_thumb = finger(2, web.middle("lblX(1)"))
    touch("touchStart", first, near_thumb)
    thumb_x = page.trough_of("scrCDSize")[0] / scale + 4
    for step in range(1, 6):
        moved = finger(2, (web.middle("lblX(1)")[0] + (thumb_x - web.middle("lblX(1)")[0]) * step / 5,
                           web.middle("lblX(1)")[1]))
        touch("touchMove", first, moved)
    reached = page.bar_value_beyond("scrCDSize", 6600)
    touch("touchEnd", first, moved)
    checks.expect(reached > 6600, f"a second finger's moves do not steer the held trough, which steps on toward "
                                  f"the first finger ({reached})")

    # A finger drags the stream's thumb and the window loses the focus, so
    # that its release may never come: the drag ends there, and a box's
    # space then says its result.
    thumb = web.find_thumb(page, press=lambda page, x, y: page.tap_at(x, y))
    first = finger(1, (thumb[0] / scale, thumb[1] / scale))
    touch("touchStart", first)
    first = finger(1, ((thumb[0] - 8 * scale) / scale, thumb[1] / scale))
    touch("touchMove", first)
    page.execute("window.dispatchEvent(new FocusEvent('blur'));")
    shown = page.result()
    page.execute("control('cbStream(1)').querySelector('input').focus();")
    page.press("Space")
    result = page.result_other_than(shown)
    said = page.execute("return document.getElementById('spoken-result').textContent;")
    touch("touchEnd", first)
    checks.expect(result not in (None, shown) and result in said,
                  f"a drag ends with the window's focus: a box's result is said then ({shown!r} → {result!r}, "
                  f"said {said!r})")

# The mouse, and the window's focus, sight and capture.
with web.served(sys.argv[1]) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    arrow = "control('scrMPGSize').querySelector('.arrow.right')"

    def hidden_by_another_tab():
        first = driver.current_window_handle
        driver.switch_to.new_window("tab")
        driver.close()
        driver.switch_to.window(first)

    def capture_lost():
        # The browser tells of the loss once it next handles the pointer.
        page.execute(f"""window.captureLost = false;
            {arrow}.addEventListener('lostpointercapture', () => window.captureLost = true, {{once: true}});
            {arrow}.releasePointerCapture(1);""")
        web.wait_for(driver, "return window.captureLost;", "the arrow to lose the pointer's capture", timeout=10)

    endings = [
        ("the window loses the focus", lambda: page.execute("window.dispatchEvent(new FocusEvent('blur'));")),
        ("another tab hides the window's", hidden_by_another_tab),
        # As a phone hides it, with no blur before.
        ("its tab is hidden, and the window keeps the focus", lambda: page.execute(
            """Object.defineProperty(document, 'hidden', {value: true, configurable: true});
               document.dispatchEvent(new Event('visibilitychange'));
               delete document.hidden;""")),
        ("the arrow loses the pointer's capture", capture_lost),
        ("the mouse button is let go away from the bar", lambda: (page.mouse_to(page.left + 300, page.top + 300),
                                                                  page.mouse_button("mouseReleased"))),
    ]
    for what, end in endings:
        page.mouse_to(page.left + stream_right_arrow[0], page.top + stream_right_arrow[1])
        page.mouse_button("mousePressed")
        start = page.bar_value("scrMPGSize")
        captured = page.execute(f"return {arrow}.hasPointerCapture(1);")
        repeating = page.bar_value_beyond("scrMPGSize", start + 3)
        end()
        ended, after = page.bar_value_once_repeats_due("scrMPGSize")
        checks.expect(captured and repeating > start + 3 and after == ended,
                      f"a held arrow, which takes the pointer's capture ({captured}), ends when {what} "
                      f"({start} → {repeating}, {ended} → {after})")
        if page.button_down:
            page.mouse_button("mouseReleased")

    # A held trough follows its own pointer: moved past the thumb to the
    # trough's other side, the steps stop there, far short of where the
    # press began.
    page.mouse_to(page.left + disc_trough_far_right[0], page.top + disc_trough_far_right[1])
    page.mouse_button("mousePressed")
    stepping = page.value_until("scrCDSize", lambda value: value > 4800 + 60)
    page.mouse_to(page.left + disc[0] + 30, page.top + disc_trough_far_right[1])
    stopped = page.bar_value_once_still("scrCDSize")
    page.mouse_button("mouseReleased")
    checks.expect(4800 + 60 < stepping <= stopped < 6600,
                  f"a held trough's pointer moved past the thumb stops its steps ({stepping} → {stopped})")

    # Held, an arrow steps at once and repeats only after half a second, as
    # a desktop's does, so that a click is one step. The page's own clock
    # times the steps: a busy machine makes a timer late, never early.
    page.execute("""const input = control('scrMPGSize').querySelector('input');
        window.steps = [];
        let last = input.valueAsNumber;
        addEventListener('pointerdown', () => window.pressedAt = performance.now(), {capture: true, once: true});
        window.stepWatch = setInterval(() => {
            if (input.valueAsNumber !== last) window.steps.push(performance.now()), last = input.valueAsNumber;
        }, 5);""")
    page.mouse_to(page.left + stream_left_arrow[0], page.top + stream_left_arrow[1])
    page.mouse_button("mousePressed")
    page.value_until("scrMPGSize", lambda value: len(page.execute("return window.steps;")) >= 3)
    page.mouse_button("mouseReleased")
    pressed, steps = page.execute("clearInterval(window.stepWatch); return [window.pressedAt, window.steps];")
    checks.expect(steps[0] - pressed < 250 <= 450 <= steps[1] - pressed,
                  f"a held arrow steps at once and first repeats after half a second "
                  f"({[round(step - pressed) for step in steps]} ms after the press)")
checks.exit()
