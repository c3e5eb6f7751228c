# SPDX-License-Identifier: MIT
"""The pixels each engine draws: its viewport as a picture, and the page open
in it in each colour scheme the engine can be asked for."""
import subprocess

import page_session as web


class Picture:
    """A screenshot's pixels, looked up by the page's CSS pixels: at a device
    pixel ratio of 1, which it checks."""

    def __init__(self, page, path):
        ratio = page.execute("return devicePixelRatio;")
        if ratio != 1:
            raise ValueError(f"a picture of the page read by CSS pixels at a pixel ratio of {ratio}")
        # Two frames first: the page follows a new scheme in a listener that
        # runs as the next frame begins.
        page.driver.execute_script("window.ovintaFramesDrawn = false; requestAnimationFrame(() => "
                                   "requestAnimationFrame(() => { window.ovintaFramesDrawn = true; }));")
        web.wait_for(page.driver, "return window.ovintaFramesDrawn;", "two frames drawn")
        origin_x, origin_y = page.viewport_screenshot(path)
        self.origin = round(origin_x), round(origin_y)
        self.width = int(subprocess.run(["identify", "-format", "%w", path], capture_output=True,
                                        check=True).stdout)
        self.pixels = web.pixels_of(path)

    def at(self, x, y):
        """The pixel whose top-left corner is the page's (x, y)."""
        return self.pixels[(self.origin[1] + y) * self.width + self.origin[0] + x]

    def area(self, left, top, width, height):
        """The pixels of a rectangle of whole pixels, row by row."""
        return [self.at(x, y) for y in range(top, top + height) for x in range(left, left + width)]


def emulate_in_chromium(driver, scheme, forced=False):
    """The visitor's scheme in Chromium, and whether a contrast theme forces
    its colours; waits until the page's media queries say so."""
    features = [{"name": "prefers-color-scheme", "value": scheme},
                {"name": "forced-colors", "value": "active" if forced else "none"}]
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": features})
    web.wait_for(driver, f"return matchMedia('(prefers-color-scheme: {scheme})').matches && "
                         f"matchMedia('(forced-colors: active)').matches == {str(forced).lower()};",
                 f"the {scheme} scheme{' under forced colours' if forced else ''}")


def prefer_in_firefox(driver, scheme):
    """The scheme Firefox's content prefers, as its settings choose it."""
    driver.command("Marionette:SetContext", {"value": "chrome"})
    driver.execute_script("Services.prefs.setIntPref("
                          "'layout.css.prefers-color-scheme.content-override', arguments[0]);",
                          0 if scheme == "dark" else 1)
    driver.command("Marionette:SetContext", {"value": "content"})
    web.wait_for(driver, f"return matchMedia('(prefers-color-scheme: {scheme})').matches;", f"the {scheme} scheme")


def in_each_scheme(engine, folder):
    """The page open in `engine`, light and then dark, and in Chromium under
    forced colours, light and dark, as a contrast theme gives them: yields
    (page, scheme, forced, scratch folder) for each. One
    browser for all in Chromium and Firefox; WebKit takes GTK's dark theme
    at its start, and so a browser for each."""
    session = web.engine_session(engine)
    if engine == "webkit":
        for scheme in ("light", "dark"):
            with session.served(folder, dark=scheme == "dark") as (driver, server, scratch):
                page = session.Page(driver, server.origin)
                web.wait_for(driver, f"return matchMedia('(prefers-color-scheme: {scheme})').matches;",
                             f"WebKit's {scheme} scheme")
                yield page, scheme, False, scratch
        return
    with session.served(folder) as (driver, server, scratch):
        page = session.Page(driver, server.origin)
        if engine == "firefox":
            for scheme in ("light", "dark"):
                prefer_in_firefox(driver, scheme)
                yield page, scheme, False, scratch
            return
        for is_forced in (False, True):
            for scheme in ("light", "dark"):
                emulate_in_chromium(driver, scheme, is_forced)
                yield page, scheme, is_forced, scratch
