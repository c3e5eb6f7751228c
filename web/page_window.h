// SPDX-License-Identifier: MIT
#pragma once

#include "colour_contrast.h"
#include "page_scroll_bar.h"
#include "window_behaviour.h"
#include "window_design.h"

#include <emscripten/val.h>

#include <string>
#include <vector>

namespace ovinta {

// The calculator's window in the browser's own elements, which the page's
// markup holds from the window's description. What the controls hold lives
// in the elements, as on the desktop: each handler reads them, runs the
// model's handler of the same name and shows what it gives. Only what a
// pointer is doing (a held press, a dragged thumb) is kept here.
class PageWindow {
  public:
    // Takes over the page's window as it is. `partPressed` is the page's
    // start script's reckoning of where a press on a bar lies (start.js);
    // `raise` runs a bar's handler on this window.
    PageWindow(const emscripten::val& partPressed, PageScrollBars::Raise raise);

    // The design's handlers, as the browser's events raise them: the list's
    // and a scroll bar's run with no argument, a box's with its index.
    void Run(behaviour::StateHandler handler);
    void BoxClicked(int index);

    PageScrollBars& ScrollBars() { return scrollBars; }

    // Tab and Shift+Tab walk the design's tab order, whatever the order of
    // the elements in the document.
    void TabKey(const emscripten::val& event);

    // The visitor's colour scheme changed: the result takes colours legible
    // on the new ground.
    void ColourSchemeChanged();

  private:
    behaviour::WindowState Read() const;
    void Apply(const behaviour::WindowUpdate& update);
    void Say(std::string words);
    void ApplySchemeColours();

    emscripten::val Element(design::ControlId id) const;
    // The element that takes the focus: the control's own, or the input in
    // its label or scroll bar.
    emscripten::val FocusTarget(design::ControlId id) const;

    // Every control's element, in the design's order, found by its name.
    std::vector<emscripten::val> elements;
    emscripten::val windowElement;
    emscripten::val spokenResult;  // the live region, for screen readers only
    PageScrollBars scrollBars;

    bool takenOver = false;
    behaviour::Speech speech;
    ResultColours resultColours{};  // the scheme's, from the take-over on
};

}  // namespace ovinta
