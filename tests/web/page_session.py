# SPDX-License-Identifier: MIT
"""The page as a person meets it, in one name for the page's tests: served
from a folder on a port of the test's own (page_server), in a headless
Chromium with a profile and a /tmp of its own (chromium_session), driven
with real keys and the mouse (window_in_page), against the model's own
description of the window (design_facts). Everything started here ends when
the session ends, when a test fails too (processes).
"""
import design_facts
from checks import Checks
from chromium_session import Page, browser, find_chromium, served, skip_unless_browser
from design_facts import middle
from page_colours import chroma, contrast, luminance, pixels_of, text_contrast
from page_server import PageHandler, PageServer, served_to
from processes import end_processes_naming
from window_in_page import FIND_WINDOW, KEY_VALUES, WindowInPage, find_thumb, key_actions, wait_for

__all__ = ["Checks", "Page", "browser", "find_chromium", "served", "skip_unless_browser", "middle", "chroma",
           "contrast", "luminance", "pixels_of", "text_contrast", "PageHandler", "PageServer", "served_to",
           "end_processes_naming", "FIND_WINDOW", "KEY_VALUES", "WindowInPage", "find_thumb", "key_actions",
           "wait_for", "engine_session", *design_facts.FACTS]


def __getattr__(name):
    """The design's facts, read when a test first asks for one."""
    if name in design_facts.FACTS:
        return getattr(design_facts, name)
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


def engine_session(engine):
    """The session of a browser engine by its name: chromium (this one's),
    firefox or webkit."""
    if engine == "firefox":
        import firefox_session as session
    elif engine == "webkit":
        import webkit_session as session
    else:
        import chromium_session as session
    return session
