# SPDX-License-Identifier: MIT
"""The window in a page that a browser has open, the same in every engine:
where it is, what its elements hold, the keys a test presses, and waits for
what the page does, with no screenshot.
"""
import re
import time

import design_facts as design

# The window in the page, and a control in it by its design name.
FIND_WINDOW = """
const window_element = () => document.getElementById('window');
const control = name => document.getElementById(name);
"""


def wait_for(driver, script, what, timeout=60):
    """Waits until `script` returns something true in the page; fails
    naming `what` when it takes longer than `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while not driver.execute_script(script):
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.1)


# WebDriver's values of the keys the tests press; "Shift+Tab" holds Shift.
KEY_VALUES = {"Tab": "\ue004", "Shift": "\ue008", "Space": " ", "Right": "\ue014", "Left": "\ue012",
              "Up": "\ue013", "Down": "\ue015", "End": "\ue010", "Home": "\ue011", "PageUp": "\ue00e",
              "PageDown": "\ue00f", "Enter": "\ue007", "Escape": "\ue00c"}


def key_actions(*keys):
    """WebDriver's key actions that press and let go each of `keys` in turn."""
    actions = []
    for key in keys:
        *held, last = key.split("+")
        actions += [{"type": "keyDown", "value": KEY_VALUES[k]} for k in held + [last]]
        actions += [{"type": "keyUp", "value": KEY_VALUES[k]} for k in reversed(held + [last])]
    return [{"type": "key", "id": "keyboard", "actions": actions}]


class WindowInPage:
    """The window in a page that a browser has open: where it is, and what
    its elements hold, the same in every browser and with no screenshot."""

    def press_in_pop_up(self, *keys):
        """Keys for the pop-up of a list that a click opened; where the
        browser draws it outside the page, the pop-up takes them there."""
        self.press(*keys)

    def await_window(self, timeout=90, program=True):
        """Waits for the program to take over the window, which the page
        shows from its first frame (or, without `program`, only for the
        window), and notes where it is."""
        deadline = time.monotonic() + timeout
        ready = ("document.getElementById('page-status')?.textContent == 'Ovinta ist bereit.'" if program else
                 "/KBit\\/S$/.test(control('lblResult')?.textContent ?? '')")
        while not self.execute(f"return {ready};"):
            if time.monotonic() > deadline:
                raise AssertionError("the window did not appear: " +
                                     str(self.execute("return document.body.innerText")))
            time.sleep(0.1)
        self.left, self.top = self.execute(
            "const r = window_element().getBoundingClientRect(); return [r.left, r.top];")

    def execute(self, script):
        return self.driver.execute_script(FIND_WINDOW + script)

    def text_of(self, name):
        """A control's text: a field's value, or what a label shows."""
        return self.execute(f"const e = control({name!r}); return e ? (e.value ?? e.textContent) : null;")

    def result(self):
        return self.text_of("lblResult")

    def bar_value(self, name):
        """A scroll bar's value, in seconds."""
        return self.execute(f"return control({name!r}).querySelector('input').valueAsNumber;")

    def bar_value_beyond(self, name, bound, timeout=10):
        """A scroll bar's value once it exceeds `bound`, or after `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while (value := self.bar_value(name)) <= bound and time.monotonic() < deadline:
            time.sleep(0.02)
        return value

    def watch_bar_presses(self):
        """Notes, from now on, when the page meets each press on a scroll bar
        and its release: a listener on the window, which runs before the
        page's own."""
        self.execute("""window.ovintaBarPresses = [];
            addEventListener('pointerdown', event => {
                if (event.target.closest?.('#scrCDSize, #scrMPGSize'))
                    ovintaBarPresses.push({down: performance.now()});
            }, true);
            addEventListener('pointerup', () => {
                const last = ovintaBarPresses.at(-1);
                if (last && last.up === undefined) last.up = performance.now();
            }, true);""")

    def a_bar_press_lasted_a_repeats_delay(self):
        """Whether the page met a press on a scroll bar and its release a
        repeat's delay or more apart, since watch_bar_presses: then it
        rightly repeated. A busy machine can hold back a click's release
        that long; a click the page met as one cannot have repeated."""
        return self.execute(f"""return ovintaBarPresses.some(
            press => (press.up ?? performance.now()) - press.down >= {design.REPEAT_DELAY_MS});""")

    def bar_value_once_repeats_due(self, name, timeout=30):
        """A scroll bar's value once any repeat that the page had set for a
        held press is due and done: the page sets a timer of its own now,
        with the delay before a press's first repeat, and the browser runs
        timers set earlier with no longer delays before it (HTML's timer
        order), however slow the machine. Returns the value at once and then."""
        start = self.execute(f"""const value = () => control({name!r}).querySelector('input').valueAsNumber;
            const probe = window.ovintaRepeatProbe = {{at_once: value()}};
            setTimeout(() => {{ probe.then = value(); }}, {design.REPEAT_DELAY_MS});
            return probe.at_once;""")
        deadline = time.monotonic() + timeout
        while (then := self.execute("return window.ovintaRepeatProbe.then ?? null;")) is None:
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out after {timeout} s waiting for the page's timer")
            time.sleep(0.05)
        return start, then

    def bar_value_once_still(self, name, timeout=60):
        """A scroll bar's value once a held press has stopped stepping it: a
        repeat came, and left the value (bar_value_once_repeats_due)."""
        deadline = time.monotonic() + timeout
        while (values := self.bar_value_once_repeats_due(name))[0] != values[1]:
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out after {timeout} s: {name} still moves ({values})")
        return values[1]

    def trough_of(self, name):
        """A scroll bar's trough as the browser lays out its range input: its
        left and right ends and its middle's height, from the window's corner."""
        return self.execute(f"""const r = control({name!r}).querySelector('input').getBoundingClientRect();
            const w = window_element().getBoundingClientRect();
            return [r.left - w.left, r.right - w.left, r.top + r.height / 2 - w.top];""")

    def value_until(self, name, stands, timeout=30):
        """A scroll bar's value once `stands(value)` holds; fails naming the
        last value when that takes longer than `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while not stands(value := self.bar_value(name)):
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out after {timeout} s: {name} stands at {value}")
            time.sleep(0.05)
        return value

    def result_red(self):
        """Whether the result shows in a red: the ceiling's colour."""
        r, g, b = self.colour_of("lblResult")
        return r - max(g, b) > 60

    def colour_of(self, name, part="color"):
        """A control's text colour (or `part`) as the browser computed it: [r, g, b]."""
        return list(map(int, re.findall(r"\d+", self.execute(
            f"return getComputedStyle(control({name!r})).{part};"))[:3]))

    def result_until(self, expected, timeout=10):
        """The result, once it is `expected` or `timeout` seconds have passed."""
        deadline = time.monotonic() + timeout
        while (result := self.result()) != expected and time.monotonic() < deadline:
            time.sleep(0.05)
        return result

    def result_other_than(self, before, timeout=10):
        """The result, once it is other than `before` or `timeout` seconds
        have passed."""
        return self.text_other_than("lblResult", before, timeout)

    def text_other_than(self, name, before, timeout=10):
        """A control's text, once it is other than `before` or `timeout`
        seconds have passed."""
        deadline = time.monotonic() + timeout
        while (text := self.text_of(name)) == before and time.monotonic() < deadline:
            time.sleep(0.05)
        return text


def find_thumb(page, name="scrMPGSize", press=None):
    """A place on the scroll bar `name` where a press leaves its value: on
    its thumb, as the browser draws it and the page takes the press. A press
    on the trough steps the value toward the pointer, each time; a press on
    the thumb is the browser's own, which at most puts the thumb's middle
    under the pointer (Firefox does, and Chromium under a finger), so a
    second press there leaves the value. Halving the trough between the
    presses finds the thumb. `press(page, x, y)` presses, a click by
    default. Returns (x, y) from the window's corner."""
    press = press or (lambda page, x, y: page.click_at(x, y))
    low, high, y = page.trough_of(name)
    while high - low >= 1:
        x = (low + high) / 2
        press(page, x, y)
        before = page.bar_value(name)
        press(page, x, y)
        after = page.bar_value(name)
        if after == before:
            return x, y
        low, high = (x, high) if after < before else (low, x)
    raise AssertionError(f"no place on {name} where a press leaves its value: the page's thumb is not the browser's")
