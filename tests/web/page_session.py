# SPDX-License-Identifier: MIT
"""The page as a person meets it: served from a folder on a port of the
test's own, in a headless Chromium with a profile and a /tmp of its own,
driven with real keys and the mouse. Everything started here ends when the
session ends, when a test fails too.
"""
import base64
import contextlib
import email.utils
import functools
import http.server
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from colours import chroma, contrast, luminance  # noqa: E402,F401 (the tests' own, for the page's tests)
import design_facts  # noqa: E402


# The window's description, as the model writes it for these tests.
def __getattr__(name):
    """The design's facts, read when a test first asks for one."""
    if name in design_facts.FACTS:
        return getattr(design_facts, name)
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


middle = design_facts.middle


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


# The window in the page, and a control in it by its design name.
FIND_WINDOW = """
const window_element = () => document.getElementById('window');
const control = name => document.getElementById(name);
"""


class PageHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the page's folder as a static host does. With `encodings`, it
    sends a file's compressed form made beside it (NAME.br, NAME.gz) to a
    browser that accepts it, as nginx's gzip_static does. Notes every
    request it answers in its server's `requests`."""
    encodings = ()
    forms = {"br": ".br", "gzip": ".gz"}

    def log_message(self, *args):
        pass

    def log_request(self, code="-", size="-"):
        self.server.requests.append((self.command, self.path.split("?")[0], int(code)))

    def compressed_form(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        accepted = [part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")]
        for encoding in self.encodings:
            if encoding in accepted and os.path.isfile(path + self.forms[encoding]):
                return path, encoding
        return None, None

    def send_head(self):
        path, encoding = self.compressed_form()
        if not encoding:
            return super().send_head()
        file = open(path + self.forms[encoding], "rb")
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        with contextlib.suppress(TypeError, ValueError, IndexError):
            if since and email.utils.parsedate_to_datetime(since).timestamp() >= modified:
                file.close()
                self.send_response(304)
                self.end_headers()
                return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(file.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return file


class PageServer:
    """Python's http.server on 127.0.0.1, on a port the system picks (or
    `port`, to serve the same origin again); with `encodings` ("br",
    "gzip"), a server that sends the files' compressed forms. `handler`
    serves, a PageHandler of the caller's own."""

    def __init__(self, folder, port=0, encodings=(), handler=None):
        handler_class = type("Handler", (handler or PageHandler,), {"encodings": tuple(encodings)})
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                                      functools.partial(handler_class, directory=folder))
        self.server.requests = []
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.port = self.server.server_address[1]
        self.origin = f"http://127.0.0.1:{self.port}"

    @property
    def requests(self):
        return self.server.requests

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


def find_chromium():
    for name in (os.environ.get("OVINTA_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


def skip_unless_browser():
    if not find_chromium() or not shutil.which("chromedriver"):
        print("Chromium or chromedriver is not installed")
        sys.exit(77)


@contextlib.contextmanager
def browser(ratio=1, width=1024, height=768, phone=False, waits_for_load=True):
    """A headless Chromium at device pixel ratio `ratio`, a window of
    width x height CSS pixels, with its own profile and temporary folder.
    As a `phone`: a mobile viewport with a touch screen and no mouse.
    Without `waits_for_load`, the driver runs a script without waiting for
    the page's load to end."""
    scratch = tempfile.mkdtemp(prefix="ovinta-web-")
    options = webdriver.ChromeOptions()
    options.binary_location = find_chromium()
    if not waits_for_load:
        options.page_load_strategy = "none"
    for argument in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-extensions", "--disable-dev-shm-usage", "--hide-scrollbars=false",
                     f"--user-data-dir={scratch}/profile", f"--window-size={width},{height}",
                     f"--force-device-scale-factor={ratio}", "--lang=de-DE"):
        options.add_argument(argument)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses root
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    # Nothing of the caller's desktop: no display, no session or accessibility
    # bus, no runtime, configuration or cache folder but the test's own.
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
    environment.update(TMPDIR=scratch, HOME=scratch, XDG_RUNTIME_DIR=scratch, XDG_CONFIG_HOME=scratch,
                       XDG_CACHE_HOME=scratch, DBUS_SESSION_BUS_ADDRESS="disabled:")
    service = Service(shutil.which("chromedriver"), log_path=os.devnull, env=environment)
    driver = webdriver.Chrome(service=service, options=options)
    try:
        # Every step has its bound: a page that never loads, or a script
        # that never answers, fails the test within a minute.
        driver.set_page_load_timeout(60)
        driver.set_script_timeout(30)
        # The viewport, not the outer window, is what the page has.
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": phone})
        if phone:
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        driver.get_log("performance")  # what the browser's own start page asked for
        yield driver
    finally:
        driver.quit()
        end_processes_naming(scratch)
        shutil.rmtree(scratch, ignore_errors=True)


def end_processes_naming(folder, patience=5):
    """Waits for every process whose command line names `folder` (the browser
    and its helpers, which outlive the driver's quit for a moment) to end,
    and ends those still there after `patience` seconds."""
    def naming():
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as file:
                    if folder.encode() in file.read():
                        found.append(int(pid))
            except OSError:
                pass
        return found
    deadline = time.monotonic() + patience
    while (left := naming()) and time.monotonic() < deadline:
        time.sleep(0.1)
    for pid in left:
        with contextlib.suppress(OSError):
            os.kill(pid, signal.SIGKILL)


@contextlib.contextmanager
def served_to(start_browser, folder, handler=None, **browser_options):
    """The page served from `folder` (by `handler`, a PageHandler of the
    caller's own), a browser that `start_browser` starts for it and a
    scratch folder, all ended afterwards."""
    server = PageServer(folder, handler=handler)
    scratch = tempfile.TemporaryDirectory(prefix="ovinta-web-test-")
    try:
        with start_browser(**browser_options) as driver:
            yield driver, server, scratch.name
    finally:
        server.stop()
        scratch.cleanup()


def engine_session(engine):
    """The session of a browser engine by its name: chromium (this one's),
    firefox or webkit."""
    if engine == "firefox":
        import firefox_session as session
    elif engine == "webkit":
        import webkit_session as session
    else:
        session = sys.modules[__name__]
    return session


def served(folder, handler=None, **browser_options):
    """The page in a headless Chromium: (driver, server, scratch folder)."""
    skip_unless_browser()
    return served_to(browser, folder, handler, **browser_options)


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
            press => (press.up ?? performance.now()) - press.down >= {design_facts.REPEAT_DELAY_MS});""")

    def bar_value_once_repeats_due(self, name, timeout=30):
        """A scroll bar's value once any repeat that the page had set for a
        held press is due and done: the page sets a timer of its own now,
        with the delay before a press's first repeat, and the browser runs
        timers set earlier with no longer delays before it (HTML's timer
        order), however slow the machine. Returns the value at once and then."""
        start = self.execute(f"""const value = () => control({name!r}).querySelector('input').valueAsNumber;
            const probe = window.ovintaRepeatProbe = {{at_once: value()}};
            setTimeout(() => {{ probe.then = value(); }}, {design_facts.REPEAT_DELAY_MS});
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


class Page(WindowInPage):
    """The page opened in `driver` from `origin`, once the window is shown."""

    def __init__(self, driver, origin=None, timeout=90, reload=True, program=True):
        """Opens the page at `origin`, or, without one, reloads it (or, with
        `reload` false, waits for the page the browser is opening); without
        `program`, waits only for the window, not for its program."""
        self.driver = driver
        self.button_down = False
        if origin:
            driver.get(origin + "/")
        elif reload:
            driver.refresh()
        self.await_window(timeout, program)

    def place(self, what):
        """A control's place on the page, or that of a rectangle of the window."""
        x, y, w, h = design_facts.DESIGN_PLACES[what] if isinstance(what, str) else what
        return self.left + x, self.top + y, w, h

    def click(self, name, dx=None, dy=None):
        x, y, w, h = self.place(name)
        self.click_at(x - self.left + (w / 2 if dx is None else dx), y - self.top + (h / 2 if dy is None else dy))

    def click_at(self, x, y):
        """A click at a place of the window, in CSS pixels from its corner."""
        self.mouse_to(self.left + x, self.top + y)
        self.mouse_button("mousePressed")
        self.mouse_button("mouseReleased")

    def mouse_to(self, x, y):
        # Through the DevTools protocol: a place on the page, not an element,
        # with the left button held where it is.
        held = {"button": "left", "buttons": 1} if self.button_down else {}
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y, **held})
        self.mouse = (x, y)

    def mouse_button(self, kind, button="left"):
        x, y = self.mouse
        self.button_down = kind == "mousePressed" and button == "left"
        held = {"left": 1, "right": 2}[button] if kind == "mousePressed" else 0
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                                    {"type": kind, "x": x, "y": y, "button": button, "clickCount": 1,
                                     "buttons": held})

    def drag(self, start, end, steps=5):
        """Presses at `start` (in CSS pixels from the window's corner), moves
        to `end` in steps, and lets go."""
        self.mouse_to(self.left + start[0], self.top + start[1])
        self.mouse_button("mousePressed")
        for i in range(1, steps + 1):
            self.mouse_to(self.left + start[0] + (end[0] - start[0]) * i / steps,
                          self.top + start[1] + (end[1] - start[1]) * i / steps)
        self.mouse_button("mouseReleased")

    def touch(self, kind, x=None, y=None):
        """One finger on the touch screen: touchStart, touchMove or touchEnd
        at a place of the window, in CSS pixels from its corner."""
        points = [] if kind == "touchEnd" else [{"x": self.left + x, "y": self.top + y, "id": 1,
                                                 "radiusX": 4, "radiusY": 4, "force": 1}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def tap_at(self, x, y):
        self.touch("touchStart", x, y)
        self.touch("touchEnd")

    def press(self, *keys):
        """Each key pressed and let go in turn: a WebDriver key, a name of
        KEY_VALUES, or names joined by "+" to hold the first ones."""
        for key in keys:
            *held, last = [KEY_VALUES.get(name, name) for name in (key.split("+") if len(key) > 1 else [key])]
            chain = ActionChains(self.driver)
            for name in held:
                chain.key_down(name)
            chain.send_keys(last)
            for name in reversed(held):
                chain.key_up(name)
            chain.perform()

    def screenshot(self, path, name=None, scale=1, inset=0):
        x, y, w, h = self.place(name if name else (0, 0) + design_facts.WINDOW_SIZE)
        x, y, w, h = x + inset, y + inset, w - 2 * inset, h - 2 * inset
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": False,
            "clip": {"x": x, "y": y, "width": w, "height": h, "scale": scale}})
        with open(path, "wb") as file:
            file.write(base64.b64decode(shot["data"]))
        return path

    def console_errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]


def pixels_of(png):
    data = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]


def text_contrast(page, name):
    """A control's text against its own ground, or the window's where it has
    none: (ratio, ink, ground)."""
    ink = page.colour_of(name)
    transparent = page.execute(f"return getComputedStyle(control({name!r})).backgroundColor;") == "rgba(0, 0, 0, 0)"
    ground = page.colour_of("window" if transparent else name, "backgroundColor")
    return contrast(ink, ground), ink, ground


class Checks:
    """Collects failures, so that one run shows every one of them."""

    def __init__(self):
        self.failures = []

    def expect(self, condition, what):
        print(("ok:   " if condition else "FAIL: ") + what)
        if not condition:
            self.failures.append(what)

    def exit(self):
        sys.exit(1 if self.failures else 0)
