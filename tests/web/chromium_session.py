# SPDX-License-Identifier: MIT
"""The page in a headless Chromium, with a profile and a /tmp of its own,
driven through chromedriver and the DevTools protocol with real keys, the
mouse and a finger. Everything started here ends when the session ends, when
a test fails too.
"""
import base64
import contextlib
import os
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains

import design_facts as design
from page_server import served_to
from processes import end_processes_naming
from window_in_page import KEY_VALUES, WindowInPage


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


def served(folder, handler=None, **browser_options):
    """The page in a headless Chromium: (driver, server, scratch folder)."""
    skip_unless_browser()
    return served_to(browser, folder, handler, **browser_options)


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
        x, y, w, h = design.DESIGN_PLACES[what] if isinstance(what, str) else what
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

    def viewport_screenshot(self, path):
        """The viewport as drawn, into `path`; where the page's (0, 0) lies
        in the picture."""
        with open(path, "wb") as file:
            file.write(base64.b64decode(self.driver.get_screenshot_as_base64()))
        return 0, 0

    def screenshot(self, path, name=None, scale=1, inset=0):
        x, y, w, h = self.place(name if name else (0, 0) + design.WINDOW_SIZE)
        x, y, w, h = x + inset, y + inset, w - 2 * inset, h - 2 * inset
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": False,
            "clip": {"x": x, "y": y, "width": w, "height": h, "scale": scale}})
        with open(path, "wb") as file:
            file.write(base64.b64decode(shot["data"]))
        return path

    def console_errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
