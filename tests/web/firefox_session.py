# SPDX-License-Identifier: MIT
"""The page in a headless Firefox ESR, driven through Firefox's own remote
protocol, Marionette (Debian packages no geckodriver, which only forwards to
it): real key and pointer actions, scripts in the page, screenshots. The
browser has a profile and a /tmp of its own and ends with the session, when a
test fails too.
"""
import base64
import contextlib
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

import design_facts as design
from page_server import PageServer
from window_in_page import WindowInPage, key_actions


class Marionette:
    """A client of Marionette's protocol: messages of JSON, each sent as its
    length, a colon and the message."""

    def __init__(self, port, timeout=60):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=timeout)
        self.buffer = b""
        self.next_id = 0
        self.receive()  # the greeting
        self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"pageLoadStrategy": "normal"}}})

    def receive(self):
        while b":" not in self.buffer:
            self.buffer += self.read_some()
        length, _, self.buffer = self.buffer.partition(b":")
        while len(self.buffer) < int(length):
            self.buffer += self.read_some()
        message, self.buffer = self.buffer[:int(length)], self.buffer[int(length):]
        return json.loads(message)

    def read_some(self):
        data = self.socket.recv(65536)
        if not data:
            raise ConnectionError("Firefox closed its remote protocol")
        return data

    def command(self, name, parameters=None):
        self.next_id += 1
        message = json.dumps([0, self.next_id, name, parameters or {}]).encode()
        self.socket.sendall(str(len(message)).encode() + b":" + message)
        while True:
            kind, message_id, error, result = self.receive()
            if kind == 1 and message_id == self.next_id:
                break
        if error:
            raise RuntimeError(f"{name}: {error.get('error')}: {error.get('message')}")
        return result

    def execute_script(self, script, *args):
        return self.command("WebDriver:ExecuteScript", {"script": script, "args": list(args)})["value"]

    def perform(self, *sources):
        self.command("WebDriver:PerformActions", {"actions": list(sources)})
        self.command("WebDriver:ReleaseActions")

    def screenshot(self, path):
        with open(path, "wb") as file:
            file.write(base64.b64decode(self.command("WebDriver:TakeScreenshot", {})["value"]))
        return path


@contextlib.contextmanager
def served(folder, handler=None):
    """The page's folder served on a port of its own (by `handler`), and a
    headless Firefox ESR that has it open: (Marionette client, server,
    scratch folder)."""
    if not shutil.which("firefox-esr"):
        print("firefox-esr is not installed")
        raise SystemExit(77)
    scratch = tempfile.TemporaryDirectory(prefix="ovinta-firefox-")
    server = PageServer(folder, handler=handler)
    profile = os.path.join(scratch.name, "profile")
    os.mkdir(profile)
    shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "firefox_user.js"),
                os.path.join(profile, "user.js"))
    # A port the system picks, which Firefox writes into the profile.
    with open(os.path.join(profile, "user.js"), "a") as prefs:
        prefs.write('user_pref("marionette.port", 0);\n')
    active_port = os.path.join(profile, "MarionetteActivePort")
    environment = {"PATH": os.environ["PATH"], "HOME": scratch.name, "TMPDIR": scratch.name,
                   "MOZ_CRASHREPORTER_DISABLE": "1", "LANG": "C.UTF-8"}
    # System access: a list's pop-up lives in the browser's own window.
    browser = subprocess.Popen(["firefox-esr", "--headless", "--marionette", "-remote-allow-system-access",
                                "--no-remote", "--profile", profile, "--window-size=1024,768", "about:blank"], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        deadline = time.monotonic() + 60
        while True:
            try:
                with open(active_port) as port:
                    driver = Marionette(int(port.read()))
                break
            except (OSError, ValueError):
                if time.monotonic() > deadline or browser.poll() is not None:
                    raise AssertionError("Firefox's remote protocol did not answer within 60 s")
                time.sleep(0.2)
        yield driver, server, scratch.name
    finally:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(browser.pid, 15)
        try:
            browser.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(browser.pid, 9)
            browser.wait()
        server.stop()
        scratch.cleanup()


class Page(WindowInPage):
    """The page open in Firefox, once its window is shown; places are in CSS
    pixels from the window's top-left corner."""

    def __init__(self, driver, origin=None, timeout=90, program=True):
        """Opens the page at `origin`, or, without one, waits for the page the
        browser is opening; without `program`, waits only for the window."""
        self.driver = driver
        if origin:
            driver.command("WebDriver:Navigate", {"url": origin + "/"})
        self.await_window(timeout, program)

    def pointer(self, *actions):
        self.driver.perform({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                             "actions": list(actions)})

    def at(self, x, y, duration=0):
        return {"type": "pointerMove", "x": round(self.left + x), "y": round(self.top + y), "origin": "viewport",
                "duration": duration}

    def viewport_screenshot(self, path):
        """The viewport as drawn, into `path`; where the page's (0, 0) lies
        in the picture."""
        self.driver.screenshot(path)
        return 0, 0

    def click(self, name):
        x, y, w, h = design.DESIGN_PLACES[name]
        self.click_at(x + w / 2, y + h / 2)

    def click_at(self, x, y):
        self.pointer(self.at(x, y), {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0})

    def drag(self, start, end, steps=5):
        """Presses at `start`, moves to `end` in steps, and lets go."""
        moves = [self.at(start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps,
                         duration=50) for i in range(1, steps + 1)]
        self.pointer(self.at(*start), {"type": "pointerDown", "button": 0}, *moves,
                     {"type": "pointerUp", "button": 0})

    def press(self, *keys):
        self.driver.perform(*key_actions(*keys))

    def press_in_pop_up(self, *keys):
        # Firefox draws a list's pop-up in its own window, out of the page's reach.
        self.driver.command("Marionette:SetContext", {"value": "chrome"})
        try:
            self.press(*keys)
        finally:
            self.driver.command("Marionette:SetContext", {"value": "content"})
