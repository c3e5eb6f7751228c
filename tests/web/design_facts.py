# SPDX-License-Identifier: MIT
"""The design as the page's tests take it: each control's place in CSS
pixels from the window's top-left corner and its tool-tip ("" for none, None
for any), and the window's size, from the tests' own table; a held press's
delay before its first repeat, and the contrasts that a part (3:1) and a
sunken box's shadow edge (1.5:1) reach, from the model. The tests' build
writes them (write_design_facts.cpp) into the file that OVINTA_DESIGN_FACTS
names. They are read when first asked
for: the server and the browsers serve tools that need none, run without
that file.
"""
import functools
import json
import os

FACTS = ("DESIGN_PLACES", "DESIGN_TOOL_TIPS", "WINDOW_SIZE", "REPEAT_DELAY_MS", "NON_TEXT_CONTRAST",
         "VISIBLE_EDGE_CONTRAST")


@functools.lru_cache(maxsize=None)
def facts():
    path = os.environ.get("OVINTA_DESIGN_FACTS")
    if not path:
        raise RuntimeError("OVINTA_DESIGN_FACTS names no file: the page's tests take the design from the file "
                           "their build writes (tests/web/CMakeLists.txt); run them through ctest")
    with open(path, encoding="utf-8") as file:
        written = json.load(file)
    controls = written["controls"]
    return {"DESIGN_PLACES": {control["name"]: tuple(control["place"]) for control in controls},
            "DESIGN_TOOL_TIPS": {control["name"]: control["toolTip"] for control in controls},
            "WINDOW_SIZE": tuple(written["window"]),
            "REPEAT_DELAY_MS": written["repeatDelayMs"],
            "NON_TEXT_CONTRAST": written["nonTextContrast"],
            "VISIBLE_EDGE_CONTRAST": written["visibleEdgeContrast"]}


def __getattr__(name):
    if name in FACTS:
        return facts()[name]
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


def middle(name):
    """The middle of a control, from the window's corner."""
    x, y, w, h = facts()["DESIGN_PLACES"][name]
    return x + w / 2, y + h / 2
