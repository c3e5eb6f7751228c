// SPDX-License-Identifier: MIT
#pragma once

#include "window_design.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The window's handlers, with no toolkit: each takes what the controls hold
// and gives what the window must show and say. A rendering connects its
// toolkit's notifications to them and applies what they give; it computes
// nothing itself.
namespace ovinta::behaviour {

// What the window's controls hold: all the state there is.
struct WindowState {
    std::int16_t cdSeconds;   // scrCDSize's value
    std::int16_t mpgSeconds;  // scrMPGSize's value
    bool audio1;              // cbStream(1) is ticked
    bool audio2;              // cbStream(2) is ticked
    int rateIndex;            // cbAudioBR's entry; -1 for none, before the load step
    bool thumbHeld;           // a scroll bar's thumb is being dragged
};

// The controls as the description creates them, before the load step.
WindowState StartState();

// A text field's new text.
struct FieldText {
    design::ControlId field;
    std::string text;
};

// What lblResult shows, and what screen readers hear of it.
struct ResultShown {
    std::string text;
    bool overLimit;                // the ceiling replaced the computed figure
    int weight;                    // the font's weight: bold at the ceiling
    std::string_view toolTip;
    std::string_view description;  // the result's accessible description
    std::string words;             // what is said of it
    // Said now, or not at all: a dragged thumb would outrun the speech, so
    // what it shows is said once it is let go.
    bool sayNow;
};

// What one handler gives. Only what the handler writes is in it.
struct WindowUpdate {
    std::optional<int> selectRateIndex;  // the list's entry to select
    std::vector<FieldText> fields;
    std::optional<ResultShown> result;
};

// The design's handlers. The load step selects the list's start entry; the
// selection raises the list's click at once, so its update holds the
// result too, and a rendering applies the selection without raising it again.
WindowUpdate Form_Load(const WindowState& state);
WindowUpdate cbAudioBR_Click(const WindowState& state);
WindowUpdate cbStream_Click(const WindowState& state, int index);
WindowUpdate scrCDSize_Change(const WindowState& state);
WindowUpdate scrCDSize_Scroll(const WindowState& state);
WindowUpdate scrMPGSize_Change(const WindowState& state);
WindowUpdate scrMPGSize_Scroll(const WindowState& state);
ResultShown UpdateBitrate(const WindowState& state);

// The window after the load step: what the page's markup shows with its
// first frame.
struct ShownWindow {
    WindowState state;
    WindowUpdate update;
};
ShownWindow Loaded();

// Every field and the result as the controls hold them now: what a
// rendering that takes over controls a visitor may already have changed
// runs, as both scroll bars' Change would.
WindowUpdate Refresh(const WindowState& state);

// The desktop's or the visitor's colours changed: the result again, in the
// new colours, with nothing said, as new colours are no news.
WindowUpdate ColoursChanged(const WindowState& state);

// What a window has said to screen readers: each result is said once, and
// nothing before the window is shown, as a screen reader presents a window
// as it finds it. Words that come before it shows are what was said last
// all the same, so that its first result is not said once it does.
struct Speech {
    std::string lastSaid;
};
struct SpeechStep {
    Speech after;
    bool sayNow;
};
// `words` to say where the window is `shown` or not; `again` says them also
// where they are what was said last (the list's choice as it takes the focus).
SpeechStep Speak(const Speech& before, std::string words, bool shown, bool again = false);

// A handler that takes nothing but the state: the list's, or a scroll bar's
// Change or Scroll (a dragged thumb is a Scroll, every other change and the
// release a Change).
using StateHandler = WindowUpdate (*)(const WindowState&);
StateHandler ChangeOf(design::ControlId bar);
StateHandler ScrollOf(design::ControlId bar);

// What a screen reader hears as a scroll bar's value: its seconds, as the
// bar's accessible name says ("Länge des Rohlings in Sekunden"); the field
// beside it shows the minutes. Qt 6.4 tells screen readers a scroll bar's
// value as a number alone (AT-SPI's and UI Automation's range values), so
// the page says that number too.
std::string SpokenValue(std::int16_t value);

// A scroll bar's value in the state, and the state with a new one.
std::int16_t ValueOf(const WindowState& state, design::ControlId bar);
WindowState WithValue(WindowState state, design::ControlId bar, int value);

// The keys of a classic desktop scroll bar: Left and Up toward the minimum,
// Right and Down toward the maximum, the Page keys by the track step, Home
// and End to the ends.
enum class ScrollKey { Left, Up, Right, Down, PageUp, PageDown, Home, End };
// What a press of a scroll bar moves its value by. An arrow steps by the arrow
// step; the trough by the track step, toward the pointer.
enum class ScrollPress { LeftArrow, RightArrow, TroughLeft, TroughRight };

// The value after a key or a press, kept within the bar's range.
std::int16_t ValueAfter(const design::ScrollBarDesign& bar, std::int16_t value, ScrollKey key);
std::int16_t ValueAfter(const design::ScrollBarDesign& bar, std::int16_t value, ScrollPress press);

// A held arrow or trough repeats as a desktop scroll bar does: the first
// repeat after this delay, then at this interval.
inline constexpr int RepeatDelayMs = 500;
inline constexpr int RepeatIntervalMs = 50;

}  // namespace ovinta::behaviour
