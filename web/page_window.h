// SPDX-License-Identifier: MIT
#pragma once

#include "colour_contrast.h"
#include "fill_bitrate.h"
#include "window_design.h"

#include <emscripten/val.h>

#include <array>
#include <string>

namespace ovinta {

// The calculator's window in the browser's own elements, which the page's
// markup holds from the window's description. As on the desktop, all state
// lives in the elements, and every handler ends by recomputing the result
// from them.
class PageWindow {
  public:
    // Takes over the page's window as it is, and runs the load step.
    PageWindow();

    // The notifications of the controls, as the browser's events raise them.
    void cbAudioBR_Click();
    void cbStream_Click(int index);
    void scrCDSize_Change();
    void scrCDSize_Scroll();
    void scrMPGSize_Change();
    void scrMPGSize_Scroll();

    // A scroll bar's own work, which a range input does not do as the
    // desktop's scroll bar does: its keys, its arrows and its trough.
    void ScrollBarKey(int bar, emscripten::val event);
    void ArrowPress(int bar, int direction, emscripten::val event);
    void TroughPress(int bar, emscripten::val event);
    void PointerMove(emscripten::val event);
    void PressEnd();
    void SuppressDefaultOfTroughPress(emscripten::val event);
    void ThumbMoved(int bar, bool released);

    // The visitor's colour scheme changed: the result takes colours legible
    // on the new ground.
    void ColourSchemeChanged();

  private:
    void ApplySchemeColours();
    void Form_Load();
    void UpdateBitrate();
    void Say(const std::string& words);

    // One step of a held arrow or trough, and its repetition while held.
    void StepPress();
    static void RepeatPress(void* window);

    // A browser's element has no empty state: each starts as null until found.
    static emscripten::val None() { return emscripten::val::null(); }
    emscripten::val document;
    emscripten::val txtCDSize = None(), txtMPGSize = None(), txtMPEGSizeinSec = None();
    // members 1 and 2, as the tracks are numbered
    std::array<emscripten::val, 3> cbStream{None(), None(), None()};
    emscripten::val cbAudioBR = None(), lblResult = None();
    emscripten::val spokenResult = None();  // the live region, for screen readers only

    struct Bar {
        const design::ScrollBarDesign* design = nullptr;
        emscripten::val input = None();
        void (PageWindow::*change)() = nullptr;
        void (PageWindow::*scroll)() = nullptr;
    };
    std::array<Bar, 2> bars;
    int Value(const Bar& bar) const;
    void StepBy(Bar& bar, int delta);
    void ShowValueInWords(const Bar& bar);
    struct Thumb {
        double middle, halfWidth;
    };
    Thumb ThumbOf(const Bar& bar) const;

    // A held arrow (a step of one) or trough (a track step toward the
    // pointer), repeated while the button or finger stays down.
    struct Press {
        int bar = -1;
        int direction = 0;
        bool trough = false;
        double pointerX = 0;
        long timer = 0;
    } press;

    bool thumbMoving = false;
    bool shown = false;
    std::string lastSaid;
    ResultColours resultColours{ResultBlack, CeilingRed};
};

}  // namespace ovinta
