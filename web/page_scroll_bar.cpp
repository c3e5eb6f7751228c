// SPDX-License-Identifier: MIT
#include "page_scroll_bar.h"

#include "page_events.h"

#include <emscripten/eventloop.h>

#include <string>
#include <string_view>
#include <utility>

namespace ovinta {

using behaviour::ScrollKey;
using behaviour::ScrollPress;
using emscripten::val;

namespace {

int PointerOf(const val& event) {
    return event["pointerId"].as<int>();
}

// The keys of a classic desktop scroll bar, as the browser names them.
constexpr std::array<std::pair<std::string_view, ScrollKey>, 8> ScrollKeys{{{"ArrowLeft", ScrollKey::Left},
                                                                           {"ArrowUp", ScrollKey::Up},
                                                                           {"ArrowRight", ScrollKey::Right},
                                                                           {"ArrowDown", ScrollKey::Down},
                                                                           {"PageUp", ScrollKey::PageUp},
                                                                           {"PageDown", ScrollKey::PageDown},
                                                                           {"Home", ScrollKey::Home},
                                                                           {"End", ScrollKey::End}}};

// The parts of a bar as the start script names them; its "thumb" is none
// of these.
constexpr std::array<std::pair<std::string_view, ScrollPress>, 4> PressedParts{
    {{"left", ScrollPress::LeftArrow},
     {"right", ScrollPress::RightArrow},
     {"trough-left", ScrollPress::TroughLeft},
     {"trough-right", ScrollPress::TroughRight}}};

std::optional<ScrollPress> PressOf(const std::string& part) {
    for (const auto& [name, press] : PressedParts) {
        if (name == part) {
            return press;
        }
    }
    return std::nullopt;
}

val InputOf(const std::vector<val>& elements, design::ControlId bar) {
    return elements[static_cast<std::size_t>(bar)].call<val>("querySelector", std::string("input"));
}

}  // namespace

PageScrollBars::Bar PageScrollBars::BarOf(const std::vector<val>& elements, const design::ScrollBarDesign& bar) {
    return {&bar, InputOf(elements, bar.id), behaviour::ChangeOf(bar.id), behaviour::ScrollOf(bar.id)};
}

PageScrollBars::PageScrollBars(const std::vector<val>& elements, val partPressed, Raise raise)
    : bars{{BarOf(elements, design::CdSizeBar), BarOf(elements, design::MpgSizeBar)}},
      partPressed(std::move(partPressed)),
      raise(raise) {
    using page::BoundListener;
    using page::Listen;
    for (int index = 0; index < static_cast<int>(bars.size()); ++index) {
        const val& input = bars[static_cast<std::size_t>(index)].input;
        Listen(input, "input", BoundListener("thumbMoved", index, 0));
        Listen(input, "change", BoundListener("thumbMoved", index, 1));
        Listen(input, "keydown", BoundListener("scrollBarKey", index), false);
        Listen(input, "pointerdown", BoundListener("troughPress", index), false);
        Listen(input, "lostpointercapture", BoundListener("pressCaptureLost"));
        // The mouse's and the finger's own events after a press on the
        // trough: their default would have the thumb jump to the pointer.
        Listen(input, "mousedown", BoundListener("suppressDefaultOfTroughPress"), false);
        Listen(input, "touchstart", BoundListener("suppressDefaultOfTroughPress"), false);
        for (const auto& [side, arrow] : {std::pair{".arrow.left", ScrollPress::LeftArrow},
                                          std::pair{".arrow.right", ScrollPress::RightArrow}}) {
            const val element = input["parentElement"].call<val>("querySelector", std::string(side));
            Listen(element, "pointerdown", BoundListener("arrowPress", index, static_cast<int>(arrow)), false);
            Listen(element, "lostpointercapture", BoundListener("pressCaptureLost"));
        }
    }
    const val document = val::global("document");
    for (const char* end : {"pointerup", "pointercancel"}) {
        Listen(document, end, BoundListener("pointerUp"));
    }
    Listen(document, "pointermove", BoundListener("pointerMove"));
    Listen(val::global("window"), "blur", BoundListener("windowHiddenOrLeft"));
    Listen(document, "visibilitychange", BoundListener("windowHiddenOrLeft"));
}

void PageScrollBars::PerformEarlyPresses(const val& presses) {
    const auto count = presses["length"].as<unsigned>();
    for (unsigned index = 0; index < count; ++index) {
        const val early = presses[index];
        const std::string barName = early["bar"].as<std::string>();
        const std::optional<ScrollPress> part = PressOf(early["part"].as<std::string>());
        for (std::size_t bar = 0; bar < bars.size(); ++bar) {
            if (part && design::Control(bars[bar].design->id).name == barName) {
                BeginPress({bar, *part, early["pointerId"].as<int>(), early["x"].as<double>(),
                            early["held"].as<bool>()});
            }
        }
    }
}

std::int16_t PageScrollBars::Value(std::size_t bar) const {
    return static_cast<std::int16_t>(bars[bar].input["valueAsNumber"].as<int>());
}

void PageScrollBars::TellValues() {
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        // Written out with the slider's role, Chromium reads the value here.
        bars[bar].input.call<void>("setAttribute", std::string("aria-valuenow"), std::to_string(Value(bar)));
        bars[bar].input.call<void>("setAttribute", std::string("aria-valuetext"),
                                   behaviour::SpokenValue(Value(bar)));
    }
}

void PageScrollBars::Changed(behaviour::StateHandler handler) {
    TellValues();
    raise(handler);
}

void PageScrollBars::MoveTo(std::size_t bar, std::int16_t value) {
    if (value == Value(bar)) {
        return;  // at its end, a scroll bar stays and says nothing
    }
    bars[bar].input.set("value", std::to_string(value));
    Changed(bars[bar].change);
}

std::optional<ScrollPress> PageScrollBars::TroughPartAt(const Bar& bar, double x) const {
    return PressOf(partPressed(bar.input, x).as<std::string>());
}

void PageScrollBars::Key(std::size_t index, const val& event) {
    if (page::HasModifierKey(event)) {
        return;  // the browser's own shortcuts
    }
    const std::string key = event["key"].as<std::string>();
    for (const auto& [name, scrollKey] : ScrollKeys) {
        if (name == key) {
            event.call<void>("preventDefault");
            MoveTo(index, behaviour::ValueAfter(*bars[index].design, Value(index), scrollKey));
            return;
        }
    }
}

// A press on a scroll bar focuses it, as a click does on the desktop, and
// its pointer's events come to the bar until it is let go.
void PageScrollBars::FocusAndCapture(Bar& bar, const val& pressed, int pointerId) {
    val options = val::object();
    options.set("preventScroll", true);
    bar.input.call<void>("focus", options);
    pressed.call<void>("setPointerCapture", pointerId);
}

void PageScrollBars::ArrowPress(std::size_t index, ScrollPress arrow, const val& event) {
    event.call<void>("preventDefault");
    if (event["button"].as<int>() != 0 || (press && press->pointerId != PointerOf(event))) {
        return;  // another button, or another finger while one holds a press
    }
    FocusAndCapture(bars[index], event["currentTarget"], PointerOf(event));
    BeginPress({index, arrow, PointerOf(event), event["clientX"].as<double>(), true});
}

// A press on the trough, not on the thumb, steps by the track step toward
// the pointer, and again while held, until the thumb reaches the pointer.
// A press on the thumb is the range input's own drag.
void PageScrollBars::TroughPress(std::size_t index, const val& event) {
    if (event["button"].as<int>() != 0) {
        return;
    }
    Bar& bar = bars[index];
    const double x = event["clientX"].as<double>();
    const std::optional<ScrollPress> trough = TroughPartAt(bar, x);
    troughPressed = trough.has_value();
    if (!trough) {
        if (!thumbPointer) {
            thumbPointer = PointerOf(event);  // a second finger's thumb press steers nothing
        }
        return;
    }
    event.call<void>("preventDefault");
    if (press && press->pointerId != PointerOf(event)) {
        return;
    }
    FocusAndCapture(bar, bar.input, PointerOf(event));
    BeginPress({index, *trough, PointerOf(event), x, true});
}

void PageScrollBars::SuppressDefaultOfTroughPress(const val& event) {
    if (troughPressed) {
        event.call<void>("preventDefault");
    }
}

void PageScrollBars::BeginPress(const BarPress& begun) {
    EndPress();
    press = begun;
    StepPress();
    if (press && press->held) {
        press->timer = emscripten_set_timeout(&PageScrollBars::RepeatPress, behaviour::RepeatDelayMs, this);
    } else {
        press.reset();
    }
}

void PageScrollBars::StepPress() {
    const Bar& bar = bars[press->bar];
    const bool trough = press->part == ScrollPress::TroughLeft || press->part == ScrollPress::TroughRight;
    if (trough && TroughPartAt(bar, press->pointerX) != press->part) {
        return;  // the thumb has reached the pointer
    }
    MoveTo(press->bar, behaviour::ValueAfter(*bar.design, Value(press->bar), press->part));
}

void PageScrollBars::RepeatPress(void* scrollBars) {
    auto* self = static_cast<PageScrollBars*>(scrollBars);
    if (!self->press) {
        return;
    }
    self->StepPress();
    self->press->timer =
        emscripten_set_timeout(&PageScrollBars::RepeatPress, behaviour::RepeatIntervalMs, scrollBars);
}

void PageScrollBars::EndPress() {
    if (press) {
        emscripten_clear_timeout(press->timer);
        press.reset();
    }
}

void PageScrollBars::PointerMove(const val& event) {
    if (press && press->pointerId == PointerOf(event)) {
        press->pointerX = event["clientX"].as<double>();
    }
}

// The pointer that holds a press, or drags a thumb, lets go. A drag that
// ends where it began brings no `change`: its release is the Change.
void PageScrollBars::PointerUp(const val& event) {
    const int pointer = PointerOf(event);
    if (press && press->pointerId == pointer) {
        EndPress();
    }
    if (thumbPointer && *thumbPointer != pointer) {
        return;
    }
    EndDrag();
}

void PageScrollBars::EndDrag() {
    thumbPointer.reset();
    if (draggedBar) {
        const std::size_t bar = *std::exchange(draggedBar, std::nullopt);
        Changed(bars[bar].change);
    }
}

void PageScrollBars::PressCaptureLost(const val& event) {
    if (press && press->pointerId == PointerOf(event)) {
        EndPress();
    }
}

// A press ends with the window's focus or sight, as the pointer's release
// may then never come.
void PageScrollBars::WindowHiddenOrLeft(const val& event) {
    if (event["type"].as<std::string>() == "visibilitychange" &&
        !val::global("document")["hidden"].as<bool>()) {
        return;
    }
    EndPress();
    // A drag whose release the page will never hear ends here too, so that
    // what follows is said again.
    EndDrag();
}

void PageScrollBars::ThumbMoved(std::size_t index, bool released) {
    if (released) {
        draggedBar.reset();
    } else {
        draggedBar = index;
    }
    Changed(released ? bars[index].change : bars[index].scroll);
}

}  // namespace ovinta
