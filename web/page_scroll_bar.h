// SPDX-License-Identifier: MIT
#pragma once

#include "window_behaviour.h"
#include "window_design.h"

#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace ovinta {

// The window's scroll bars, each a classic desktop scroll bar emulated on a
// range input with an arrow at each end, as the desktop's ClassicScrollBar
// is one on Qt's: its keys, its arrows and its trough, held presses that
// repeat, and the end of its thumb's drag. Each change raises the bar's
// Change, each step of a dragged thumb its Scroll. A range input does none
// of this as a desktop scroll bar does.
class PageScrollBars {
  public:
    // Runs a bar's handler on what the window's controls hold.
    using Raise = void (*)(behaviour::StateHandler handler);
    // `elements`: every control's element, in the design's order.
    // `partPressed`: the page's start script's reckoning of where a press on
    // a bar lies, which the browser's own default must know at the press.
    PageScrollBars(const std::vector<emscripten::val>& elements, emscripten::val partPressed, Raise raise);

    // Presses on a bar noted before the program ran, performed now; the last
    // one may be held still.
    void PerformEarlyPresses(const emscripten::val& presses);

    std::int16_t Value(std::size_t bar) const;
    bool ThumbHeld() const { return draggedBar.has_value(); }
    // What screen readers hear as each bar's value, from what it holds now.
    void TellValues();

    void Key(std::size_t bar, const emscripten::val& event);
    void ArrowPress(std::size_t bar, behaviour::ScrollPress arrow, const emscripten::val& event);
    void TroughPress(std::size_t bar, const emscripten::val& event);
    void SuppressDefaultOfTroughPress(const emscripten::val& event);
    void ThumbMoved(std::size_t bar, bool released);
    void PointerMove(const emscripten::val& event);
    void PointerUp(const emscripten::val& event);
    void PressCaptureLost(const emscripten::val& event);
    void WindowHiddenOrLeft(const emscripten::val& event);

  private:
    struct Bar {
        const design::ScrollBarDesign* design;
        emscripten::val input;
        behaviour::StateHandler change;
        behaviour::StateHandler scroll;
    };
    std::array<Bar, design::ScrollBars.size()> bars;
    emscripten::val partPressed;
    Raise raise;

    static Bar BarOf(const std::vector<emscripten::val>& elements, const design::ScrollBarDesign& bar);
    void Changed(behaviour::StateHandler handler);
    void MoveTo(std::size_t bar, std::int16_t value);
    // The part of a bar under `x` in a press on its input: the trough either
    // side of the thumb, or none on the thumb itself.
    std::optional<behaviour::ScrollPress> TroughPartAt(const Bar& bar, double x) const;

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
    static void RepeatPress(void* bars);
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
};

}  // namespace ovinta
