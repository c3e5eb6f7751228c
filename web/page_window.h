// SPDX-License-Identifier: MIT
#pragma once

#include "colour_contrast.h"
#include "window_behaviour.h"
#include "window_design.h"

#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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
    // Takes over the page's window as it is, and performs the presses on
    // the scroll bars that the page noted before the program ran
    // (start.js).
    explicit PageWindow(const emscripten::val& earlyPresses);

    // The design's handlers, as the browser's events raise them: the list's
    // and a scroll bar's run with no argument, a box's with its index.
    void Run(behaviour::StateHandler handler);
    void BoxClicked(int index);

    // A scroll bar's own work, which a range input does not do as the
    // desktop's scroll bar does: its keys, its arrows and its trough, held
    // presses, and the end of its thumb's drag.
    void ScrollBarKey(std::size_t bar, const emscripten::val& event);
    void ArrowPress(std::size_t bar, behaviour::ScrollPress arrow, const emscripten::val& event);
    void TroughPress(std::size_t bar, const emscripten::val& event);
    void SuppressDefaultOfTroughPress(const emscripten::val& event);
    void ThumbMoved(std::size_t bar, bool released);
    void PointerMove(const emscripten::val& event);
    void PointerUp(const emscripten::val& event);
    void PressCaptureLost(const emscripten::val& event);
    void WindowHiddenOrLeft(const emscripten::val& event);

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

    struct Bar {
        const design::ScrollBarDesign* design;
        emscripten::val input;
        behaviour::StateHandler change;
        behaviour::StateHandler scroll;
    };
    std::array<Bar, design::ScrollBars.size()> bars;
    std::int16_t Value(const Bar& bar) const;
    void MoveTo(Bar& bar, std::int16_t value);
    struct Thumb {
        double middle, halfWidth;
    };
    Thumb ThumbOf(const Bar& bar) const;
    // The trough's press toward `x`, or none where the thumb lies under it.
    std::optional<behaviour::ScrollPress> TroughPressAt(const Bar& bar, double x) const;

    // A press on an arrow or the trough; while `held`, repeated until the
    // pointer that pressed it lets go. It belongs to that pointer: another
    // finger neither ends nor steers it.
    struct BarPress {
        std::size_t bar;
        behaviour::ScrollPress part;
        int pointerId;
        double pointerX;
        bool held;
        long timer = 0;
    };
    std::optional<BarPress> press;  // the press being held
    void BeginPress(const BarPress& begun);
    void StepPress();
    static void RepeatPress(void* window);
    void EndPress();
    void EndDrag();
    void FocusAndCapture(Bar& bar, const emscripten::val& pressed, int pointerId);

    // The bar whose thumb is being dragged, and the pointer that drags it
    // where the press came after the program took over.
    std::optional<std::size_t> draggedBar;
    std::optional<int> thumbPointer;
    // Whether the last press on a range input was on its trough, whose
    // default (the thumb jumping to the pointer) the mouse and touch events
    // that follow it must not do.
    bool troughPressed = false;

    bool takenOver = false;
    behaviour::Speech speech;
    ResultColours resultColours{ResultBlack, CeilingRed};
};

}  // namespace ovinta
