# SPDX-License-Identifier: MIT
"""The page in WebKitGTK, Safari's engine: its MiniBrowser driven through
WebKitWebDriver (Debian's webkit2gtk-driver), on an Xvfb of the session's
own, with a home and a /tmp of its own. Everything started here ends with
the session, when a test fails too.
"""
import contextlib
import os
import shutil
import subprocess
import tempfile

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.remote.command import Command
from selenium.webdriver.webkitgtk.service import Service

import design_facts as design
from page_server import served_to
from processes import end_processes_naming
from window_in_page import WindowInPage, key_actions

MINI_BROWSER_PLACES = ("/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                       "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                       "/usr/libexec/webkit2gtk-4.1/MiniBrowser")


def find_mini_browser():
    return next((place for place in MINI_BROWSER_PLACES if os.access(place, os.X_OK)), None)


def skip_unless_webkit():
    for tool in ("WebKitWebDriver", "Xvfb"):
        if not shutil.which(tool):
            print(f"{tool} is not installed")
            raise SystemExit(77)
    if not find_mini_browser():
        print("WebKitGTK's MiniBrowser is not installed")
        raise SystemExit(77)


@contextlib.contextmanager
def private_display(scratch, width=1024, height=768):
    """An Xvfb on a display number it picks itself; its DISPLAY value. It
    listens on its abstract socket alone, so that it makes nothing in the
    machine's X socket folder, and never resets (see desktop_session.sh)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                               "-nolisten", "tcp", "-nolisten", "unix", "-nolock", "-noreset"], pass_fds=(write_end,),
                              env={"PATH": os.environ["PATH"], "HOME": scratch},
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as named:
            number = named.readline().strip()
        if not number:
            raise AssertionError("Xvfb named no display")
        yield f":{number}"
    finally:
        server.terminate()
        try:
            server.wait(10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


@contextlib.contextmanager
def browser(scale=1, width=1024, height=768, waits_for_load=True, dark=False):
    """MiniBrowser at a scale of `scale` (GTK's own, as a HiDPI desktop sets
    it), its page width x height CSS pixels; in GTK's dark theme where
    `dark`, as a desktop that prefers a dark scheme has it. Without
    `waits_for_load`, the driver runs a script without waiting for the page's
    load to end."""
    skip_unless_webkit()
    scratch = tempfile.mkdtemp(prefix="ovinta-webkit-")
    with private_display(scratch, width * scale + 64, height * scale + 64) as display:
        # Nothing of the caller's desktop: no buses, no runtime, settings or
        # cache folder but the session's own.
        environment = {"PATH": os.environ["PATH"], "DISPLAY": display, "HOME": scratch, "TMPDIR": scratch,
                       "XDG_RUNTIME_DIR": scratch, "XDG_CONFIG_HOME": f"{scratch}/config",
                       "XDG_CACHE_HOME": f"{scratch}/cache", "XDG_DATA_HOME": f"{scratch}/data",
                       "DBUS_SESSION_BUS_ADDRESS": "disabled:", "NO_AT_BRIDGE": "1", "GTK_A11Y": "none",
                       "GDK_BACKEND": "x11", "GDK_SCALE": str(scale), "LANG": "de_DE.UTF-8",
                       # Xvfb has no graphics card.
                       "WEBKIT_DISABLE_DMABUF_RENDERER": "1", "LIBGL_ALWAYS_SOFTWARE": "1"}
        if dark:
            environment["GTK_THEME"] = "Adwaita:dark"
        options = webdriver.WebKitGTKOptions()
        options.binary_location = find_mini_browser()
        if not waits_for_load:
            options.page_load_strategy = "none"
        for argument in ("--automation", f"--geometry={width}x{height}"):
            options.add_argument(argument)
        driver = service = None
        for attempt in range(3):  # a port found free may be taken before the driver binds it
            service = Service("WebKitWebDriver", log_path=os.devnull, env=environment)
            try:
                service.start()
                driver = webdriver.Remote(command_executor=service.service_url, options=options)
                break
            except WebDriverException:
                service.stop()
                if attempt == 2:
                    raise
        try:
            driver.set_page_load_timeout(60)
            driver.set_script_timeout(30)
            driver.ovinta_display = display  # for a look at the screen itself
            yield driver
        finally:
            driver.quit()
            service.stop()
            end_processes_naming(scratch)
            shutil.rmtree(scratch, ignore_errors=True)


def served(folder, handler=None, **browser_options):
    """The page's folder on a port of its own (served by `handler`) and a
    MiniBrowser for it: (driver, server, scratch folder)."""
    skip_unless_webkit()
    return served_to(browser, folder, handler, **browser_options)


class Page(WindowInPage):
    """The page open in WebKit, once its window is shown; places are in CSS
    pixels from the window's top-left corner."""

    def __init__(self, driver, origin=None, timeout=90, program=True):
        self.driver = driver
        if origin:
            driver.get(origin + "/")
        self.await_window(timeout, program)

    def pointer(self, *places):
        """The mouse through WebDriver's actions: to each place in turn (x, y
        and how long the move takes, in seconds), pressed at the first and
        let go at the last."""
        mouse = PointerInput("mouse", "mouse")
        builder = ActionBuilder(self.driver, mouse=mouse)
        for i, (x, y, duration) in enumerate(places):
            mouse.create_pointer_move(duration=round(duration * 1000), x=round(self.left + x), y=round(self.top + y))
            if i == 0:
                mouse.create_pointer_down(button=0)
        mouse.create_pointer_up(button=0)
        builder.perform()

    def viewport_screenshot(self, path):
        """The screen as drawn, into `path`; where the page's (0, 0) lies in
        the picture. WebKit's own screenshot at times never came on a busy
        machine: the screen itself is read, once the page has drawn two
        frames."""
        self.driver.execute_async_script("const done = arguments[arguments.length - 1];"
                                         "requestAnimationFrame(() => requestAnimationFrame(done));")
        subprocess.run(["import", "-display", self.driver.ovinta_display, "-window", "root", path], check=True,
                       timeout=60, env={"PATH": os.environ["PATH"], "HOME": os.path.dirname(path)})
        return tuple(self.execute("return [window.screenX + window.outerWidth - window.innerWidth, "
                                  "window.screenY + window.outerHeight - window.innerHeight];"))

    def click(self, name):
        x, y, w, h = design.DESIGN_PLACES[name]
        self.click_at(x + w / 2, y + h / 2)

    def click_at(self, x, y):
        self.pointer((x, y, 0))

    def drag(self, start, end, steps=5):
        """Presses at `start`, moves to `end` in steps, and lets go."""
        self.pointer((*start, 0), *((start[0] + (end[0] - start[0]) * i / steps,
                                    start[1] + (end[1] - start[1]) * i / steps, 0.05) for i in range(1, steps + 1)))

    def press(self, *keys):
        self.driver.execute(Command.W3C_ACTIONS, {"actions": key_actions(*keys)})
        self.driver.execute(Command.W3C_CLEAR_ACTIONS)
