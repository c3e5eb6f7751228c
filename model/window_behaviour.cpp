// SPDX-License-Identifier: MIT
#include "window_behaviour.h"

#include "display_texts.h"
#include "fill_bitrate.h"

#include <algorithm>
#include <utility>

namespace ovinta::behaviour {

using design::ControlId;
using design::ScrollBarDesign;

namespace {

// A scroll bar's handler rewrites the fields the bar drives, then the result.
WindowUpdate BarMoved(const WindowState& state, const ScrollBarDesign& bar) {
    const std::int16_t value = ValueOf(state, bar.id);
    WindowUpdate update;
    update.fields.push_back({bar.minSecField, FormatMinSec(value)});
    // A bar without a seconds field rewrites its minutes field alone.
    if (bar.secondsField) {
        update.fields.push_back({*bar.secondsField, FormatSeconds(value)});
    }
    update.result = UpdateBitrate(state);
    return update;
}

// Leaves `fields` empty, so a rendering keeps the texts it already shows.
WindowUpdate ResultOnly(const WindowState& state) {
    WindowUpdate update;
    update.result = UpdateBitrate(state);
    return update;
}

}  // namespace

WindowState StartState() {
    // The values match WindowState's members by position, so a change of order there must be made
    // here too; two swapped bools would still compile.
    return {design::CdSizeBar.initialValue, design::MpgSizeBar.initialValue,
            design::Control(ControlId::cbStream1).checked, design::Control(ControlId::cbStream2).checked, -1,
            false};
}

WindowUpdate Form_Load(const WindowState& state) {
    // A copy, since the caller's state still has no entry selected and the result would otherwise
    // be computed from rate code 0. The caller learns the new index only through
    // `selectRateIndex`.
    WindowState selected = state;
    selected.rateIndex = design::StartRateIndex;
    WindowUpdate update = cbAudioBR_Click(selected);
    update.selectRateIndex = design::StartRateIndex;
    return update;
}

WindowUpdate cbAudioBR_Click(const WindowState& state) {
    return ResultOnly(state);
}

// The index is not needed: the state already holds both ticks, and the result depends on both.
WindowUpdate cbStream_Click(const WindowState& state, int /*index*/) {
    return ResultOnly(state);
}

WindowUpdate scrCDSize_Change(const WindowState& state) {
    return BarMoved(state, design::CdSizeBar);
}

// Gives the same fields and figures as a Change. What sets a drag apart is `thumbHeld` in the
// state, which makes UpdateBitrate clear `sayNow`.
WindowUpdate scrCDSize_Scroll(const WindowState& state) {
    return scrCDSize_Change(state);
}

WindowUpdate scrMPGSize_Change(const WindowState& state) {
    return BarMoved(state, design::MpgSizeBar);
}

WindowUpdate scrMPGSize_Scroll(const WindowState& state) {
    return scrMPGSize_Change(state);
}

ResultShown UpdateBitrate(const WindowState& state) {
    BitrateInput input;
    input.cdSeconds = state.cdSeconds;
    input.mpgSeconds = state.mpgSeconds;
    input.audio1 = state.audio1 ? 1 : 0;
    // With no entry selected the rate code is 0, which the model clamps; the
    // load step selects one before this first runs.
    const bool listed = state.rateIndex >= 0 && state.rateIndex < static_cast<int>(AudioRateTable.size());
    input.rateCode = listed ? AudioRateTable[static_cast<std::size_t>(state.rateIndex)].rateCode : 0;
    input.audio2 = state.audio2 ? 1 : 0;

    // With 4800 s of disc, 3600 s of film and two tracks at rate code 8, 360000 - 57600 = 302400
    // sectors are left for video, which gives 1561 under a ceiling of 2344. With 1800 s of film
    // the quotient is 3420, so 2344 is shown and `overLimit` is set.
    const BitrateResult result = ComputeFillBitrate(input);
    return {FormatBitrate(result.kbps),         result.overLimit,
            design::ResultWeight(result),        design::ResultToolTip(result),
            design::ResultDescription(result),   design::ResultAnnouncement(result),
            !state.thumbHeld};
}

ShownWindow Loaded() {
    WindowState state = StartState();
    WindowUpdate update = Form_Load(state);
    // Form_Load only names the entry to select, so the state has to be brought in line here. It
    // sets the optional on its one path, hence no test before reading it.
    state.rateIndex = *update.selectRateIndex;
    return {state, update};
}

WindowUpdate Refresh(const WindowState& state) {
    WindowUpdate update = scrCDSize_Change(state);
    WindowUpdate stream = scrMPGSize_Change(state);
    // Both updates come from the same state, so their results are equal: the first one's is kept
    // and only the second one's fields are added.
    update.fields.insert(update.fields.end(), stream.fields.begin(), stream.fields.end());
    return update;
}

WindowUpdate ColoursChanged(const WindowState& state) {
    WindowUpdate update = ResultOnly(state);
    update.result->sayNow = false;
    return update;
}

SpeechStep Speak(const Speech& before, std::string words, bool shown, bool again) {
    // Has to be worked out before the next line moves `words` away.
    const bool news = again || words != before.lastSaid;
    return {{std::move(words)}, news && shown};
}

StateHandler ChangeOf(ControlId bar) {
    // Compares addresses, not contents, and so relies on design::ScrollBar returning the
    // MpgSizeBar object itself. Whatever is not that bar gets the CD size handler; ScrollOf,
    // ValueOf and WithValue tell the bars apart in the same way.
    return &design::ScrollBar(bar) == &design::MpgSizeBar ? &scrMPGSize_Change : &scrCDSize_Change;
}

StateHandler ScrollOf(ControlId bar) {
    return &design::ScrollBar(bar) == &design::MpgSizeBar ? &scrMPGSize_Scroll : &scrCDSize_Scroll;
}

std::string SpokenValue(std::int16_t value) {
    return std::to_string(value);  // no locale: digits alone
}

std::int16_t ValueOf(const WindowState& state, ControlId bar) {
    return &design::ScrollBar(bar) == &design::MpgSizeBar ? state.mpgSeconds : state.cdSeconds;
}

WindowState WithValue(WindowState state, ControlId bar, int value) {
    const ScrollBarDesign& design = design::ScrollBar(bar);
    // Clamped while still an int: narrowing first could turn 70000 into 4464, which would pass for
    // a value within the range.
    const auto kept = static_cast<std::int16_t>(std::clamp(value, int{design.minimum}, int{design.maximum}));
    (&design::ScrollBar(bar) == &design::MpgSizeBar ? state.mpgSeconds : state.cdSeconds) = kept;
    return state;
}

namespace {

std::int16_t Moved(const ScrollBarDesign& bar, std::int16_t value, int delta) {
    // The sum is an int, so it does not wrap at 16 bits before the clamp; a step that would
    // overshoot stops at the bar's end.
    return static_cast<std::int16_t>(std::clamp(value + delta, int{bar.minimum}, int{bar.maximum}));
}

}  // namespace

std::int16_t ValueAfter(const ScrollBarDesign& bar, std::int16_t value, ScrollKey key) {
    // A step as long as the whole range reaches an end from any value within it. On a bar from
    // 4000 to 7200, Home at 4800 gives 4800 - 3200 = 1600, which is clamped to 4000.
    const int range = bar.maximum - bar.minimum;
    switch (key) {
        case ScrollKey::Left:
        case ScrollKey::Up: return Moved(bar, value, -bar.arrowStep);
        case ScrollKey::Right:
        case ScrollKey::Down: return Moved(bar, value, bar.arrowStep);
        case ScrollKey::PageUp: return Moved(bar, value, -bar.trackStep);
        case ScrollKey::PageDown: return Moved(bar, value, bar.trackStep);
        case ScrollKey::Home: return Moved(bar, value, -range);
        case ScrollKey::End: return Moved(bar, value, range);
    }
    // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
    // when a new key has no case here.
    return value;
}

// The caller must already know which side of the thumb was pressed. The trough moves the value by
// one step and does not jump to the pointer's place.
std::int16_t ValueAfter(const ScrollBarDesign& bar, std::int16_t value, ScrollPress press) {
    switch (press) {
        case ScrollPress::LeftArrow: return Moved(bar, value, -bar.arrowStep);
        case ScrollPress::RightArrow: return Moved(bar, value, bar.arrowStep);
        case ScrollPress::TroughLeft: return Moved(bar, value, -bar.trackStep);
        case ScrollPress::TroughRight: return Moved(bar, value, bar.trackStep);
    }
    return value;
}

}  // namespace ovinta::behaviour
