// SPDX-License-Identifier: MIT
#include "page_window.h"

#include "display_texts.h"
#include "window_markup.h"

#include <emscripten/bind.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ovinta {

using emscripten::val;

namespace {

// A held arrow or trough repeats as a desktop scroll bar does.
constexpr double RepeatDelayMs = 500;
constexpr double RepeatIntervalMs = 50;

std::unique_ptr<PageWindow> shownWindow;

void SetStyle(val& element, const char* property, const std::string& value) {
    element["style"].call<void>("setProperty", std::string(property), value);
}

std::string CssColour(Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

// The computed colour of an element's ground, as the browser resolved its
// system colour: "rgb(240, 240, 240)".
Rgb GroundOf(const val& element) {
    const std::string colour = val::global("getComputedStyle")(element)["backgroundColor"].as<std::string>();
    std::array<int, 3> components{};
    std::size_t next = 0;
    for (int& component : components) {
        next = colour.find_first_of("0123456789", next);
        if (next == std::string::npos) {
            return {240, 240, 240};  // not reached: a computed colour has all three
        }
        for (; next < colour.size() && colour[next] >= '0' && colour[next] <= '9'; ++next) {
            component = component * 10 + (colour[next] - '0');
        }
    }
    return {components[0], components[1], components[2]};
}

// One of the page's functions for the browser to call, with its first
// arguments already given.
val Handler(const char* name, int first = 0, int second = 0) {
    return val::module_property(name).call<val>("bind", val::null(), first, second);
}

void Listen(val& element, const char* event, const val& handler, bool passive = true) {
    val options = val::object();
    options.set("passive", passive);
    element.call<void>("addEventListener", std::string(event), handler, options);
}

}  // namespace

PageWindow::PageWindow() : document(val::global("document")) {
    const auto control = [this](std::string_view name) {
        return document.call<val>("getElementById", std::string(name));
    };
    txtCDSize = control("txtCDSize");
    txtMPGSize = control("txtMPGSize");
    txtMPEGSizeinSec = control("txtMPEGSizeinSec");
    cbStream[1] = control("cbStream(1)");
    cbStream[2] = control("cbStream(2)");
    cbAudioBR = control("cbAudioBR");
    lblResult = control("lblResult");
    bars[0] = {&design::CdSizeBar, control(design::Control(design::CdSizeBar.id).name).call<val>("querySelector", std::string("input")),
               &PageWindow::scrCDSize_Change, &PageWindow::scrCDSize_Scroll};
    bars[1] = {&design::MpgSizeBar, control(design::Control(design::MpgSizeBar.id).name).call<val>("querySelector", std::string("input")),
               &PageWindow::scrMPGSize_Change, &PageWindow::scrMPGSize_Scroll};
    spokenResult = control("spoken-result");

    Listen(cbAudioBR, "change", Handler("cbAudioBR_Click"));
    for (int index : {1, 2}) {
        val box = cbStream[index].call<val>("querySelector", std::string("input"));
        Listen(box, "change", Handler("cbStream_Click", index));
    }
    for (int index = 0; index < 2; ++index) {
        val& input = bars[index].input;
        Listen(input, "input", Handler("thumbMoved", index, 0));
        Listen(input, "change", Handler("thumbMoved", index, 1));
        Listen(input, "keydown", Handler("scrollBarKey", index), false);
        Listen(input, "pointerdown", Handler("troughPress", index), false);
        // A press on the trough steps; the range input's own default would
        // jump to the pointer instead.
        Listen(input, "mousedown", Handler("suppressDefaultOfTroughPress"), false);
        Listen(input, "touchstart", Handler("suppressDefaultOfTroughPress"), false);
        val arrows = input["parentElement"].call<val>("querySelectorAll", std::string(".arrow"));
        for (int side = 0; side < 2; ++side) {
            val arrow = arrows[side];
            Listen(arrow, "pointerdown", Handler("arrowPress", index, side == 0 ? -1 : 1), false);
        }
    }
    for (const char* end : {"pointerup", "pointercancel"}) {
        Listen(document, end, Handler("pressEnd"));
    }
    Listen(document, "pointermove", Handler("pointerMove"));
    val scheme = val::global("matchMedia")(std::string("(prefers-color-scheme: dark)"));
    Listen(scheme, "change", Handler("colourSchemeChanged"));

    ApplySchemeColours();
    Form_Load();
    shown = true;
}

void PageWindow::Form_Load() {
    // The page showed the load step's result with its first frame. A visitor
    // may have moved a control before the program ran: the texts and the
    // result follow the controls as they are now.
    for (const Bar& bar : bars) {
        ShowValueInWords(bar);
    }
    scrCDSize_Change();
    scrMPGSize_Change();
}

void PageWindow::cbAudioBR_Click() {
    UpdateBitrate();
}

void PageWindow::cbStream_Click(int /*index*/) {
    UpdateBitrate();
}

void PageWindow::scrCDSize_Change() {
    txtCDSize.set("value", FormatMinSec(static_cast<std::int16_t>(Value(bars[0]))));
    UpdateBitrate();
}

void PageWindow::scrCDSize_Scroll() {
    scrCDSize_Change();
}

void PageWindow::scrMPGSize_Change() {
    const auto seconds = static_cast<std::int16_t>(Value(bars[1]));
    txtMPGSize.set("value", FormatMinSec(seconds));
    txtMPEGSizeinSec.set("value", FormatSeconds(seconds));
    UpdateBitrate();
}

void PageWindow::scrMPGSize_Scroll() {
    scrMPGSize_Change();
}

void PageWindow::UpdateBitrate() {
    BitrateInput input;
    input.cdSeconds = static_cast<std::int16_t>(Value(bars[0]));
    input.mpgSeconds = static_cast<std::int16_t>(Value(bars[1]));
    input.audio1 = cbStream[1].call<val>("querySelector", std::string("input"))["checked"].as<bool>() ? 1 : 0;
    const int index = cbAudioBR["selectedIndex"].as<int>();
    input.rateCode = val::global("Number")(cbAudioBR["options"][index]["value"]).as<int>();
    input.audio2 = cbStream[2].call<val>("querySelector", std::string("input"))["checked"].as<bool>() ? 1 : 0;

    const BitrateResult result = ComputeFillBitrate(input);

    SetStyle(lblResult, "color", CssColour(result.overLimit ? resultColours.overLimit : resultColours.normal));
    lblResult.call<void>("setAttribute", std::string("aria-description"),
                         std::string(design::ResultDescription(result)));
    lblResult.set("textContent", FormatBitrate(result.kbps));

    // Said once the thumb is let go: a drag would outrun the speech.
    if (!thumbMoving) {
        Say(design::ResultAnnouncement(result));
    }
}

// Screen readers speak a change of the page's live region, whatever has the
// focus. Before the window is shown there is no change to tell.
void PageWindow::Say(const std::string& words) {
    if (words == lastSaid) {
        return;
    }
    lastSaid = words;
    if (shown && !spokenResult.isNull()) {
        spokenResult.set("textContent", words);
    }
}

void PageWindow::ColourSchemeChanged() {
    ApplySchemeColours();
    UpdateBitrate();
}

// Legible on the ground the browser gives the visitor's scheme: read once
// for each scheme, not at every step of a drag.
void PageWindow::ApplySchemeColours() {
    resultColours = ResultColoursOn(GroundOf(lblResult));
}

int PageWindow::Value(const Bar& bar) const {
    return bar.input["valueAsNumber"].as<int>();
}

// Where the range input draws its thumb, in the page's pixels: it keeps the
// thumb within its box, the minimum at the left.
PageWindow::Thumb PageWindow::ThumbOf(const Bar& bar) const {
    const val box = bar.input.call<val>("getBoundingClientRect");
    const double scale =
        box["height"].as<double>() / design::ToPixels(design::Control(bar.design->id).place).height;
    const double width = markup::ThumbWidthPixels * scale;
    const double share =
        double(Value(bar) - bar.design->minimum) / (bar.design->maximum - bar.design->minimum);
    return {box["left"].as<double>() + width / 2 + share * (box["width"].as<double>() - width), width / 2};
}

void PageWindow::ShowValueInWords(const Bar& bar) {
    // A listener hears the value as the field beside it shows it.
    bar.input.call<void>("setAttribute", std::string("aria-valuetext"),
                         FormatMinSec(static_cast<std::int16_t>(Value(bar))));
}

void PageWindow::ThumbMoved(int index, bool released) {
    Bar& bar = bars[static_cast<std::size_t>(index)];
    ShowValueInWords(bar);
    thumbMoving = !released;
    (this->*(released ? bar.change : bar.scroll))();
}

void PageWindow::StepBy(Bar& bar, int delta) {
    const int value = std::clamp(Value(bar) + delta, int{bar.design->minimum}, int{bar.design->maximum});
    if (value == Value(bar)) {
        return;  // at its end, a scroll bar stays and says nothing
    }
    bar.input.set("value", std::to_string(value));
    ShowValueInWords(bar);
    thumbMoving = false;
    (this->*bar.change)();
}

// The keys of a classic desktop scroll bar: Left and Up toward the minimum,
// Right and Down toward the maximum, the Page keys by the track step, Home
// and End to the ends.
void PageWindow::ScrollBarKey(int index, val event) {
    if (event["altKey"].as<bool>() || event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>()) {
        return;  // the browser's own shortcuts
    }
    Bar& bar = bars[static_cast<std::size_t>(index)];
    const std::string key = event["key"].as<std::string>();
    const int range = bar.design->maximum - bar.design->minimum;
    int delta = 0;
    if (key == "ArrowLeft" || key == "ArrowUp") {
        delta = -bar.design->arrowStep;
    } else if (key == "ArrowRight" || key == "ArrowDown") {
        delta = bar.design->arrowStep;
    } else if (key == "PageUp") {
        delta = -bar.design->trackStep;
    } else if (key == "PageDown") {
        delta = bar.design->trackStep;
    } else if (key == "Home") {
        delta = -range;
    } else if (key == "End") {
        delta = range;
    } else {
        return;
    }
    event.call<void>("preventDefault");
    StepBy(bar, delta);
}

void PageWindow::ArrowPress(int index, int direction, val event) {
    if (event["button"].as<int>() != 0) {
        return;
    }
    event.call<void>("preventDefault");  // keeps the focus where it is, as an arrow takes none
    PressEnd();
    press.bar = index;
    press.direction = direction;
    press.trough = false;
    StepPress();
    press.timer = emscripten_set_timeout(&PageWindow::RepeatPress, RepeatDelayMs, this);
}

// A press on the trough, not on the thumb, steps by the track step toward
// the pointer, and again while held, until the thumb reaches the pointer.
// A press on the thumb is the range input's own drag.
void PageWindow::TroughPress(int index, val event) {
    if (event["button"].as<int>() != 0) {
        return;
    }
    Bar& bar = bars[static_cast<std::size_t>(index)];
    const double x = event["clientX"].as<double>();
    const Thumb thumb = ThumbOf(bar);
    if (std::abs(x - thumb.middle) <= thumb.halfWidth) {
        return;
    }
    PressEnd();
    press.bar = index;
    press.trough = true;
    press.pointerX = x;
    press.direction = x < thumb.middle ? -1 : 1;
    val options = val::object();
    options.set("preventScroll", true);
    bar.input.call<void>("focus", options);
    StepPress();
    press.timer = emscripten_set_timeout(&PageWindow::RepeatPress, RepeatDelayMs, this);
}

void PageWindow::SuppressDefaultOfTroughPress(val event) {
    if (press.trough) {
        event.call<void>("preventDefault");
    }
}

void PageWindow::PointerMove(val event) {
    if (press.trough) {
        press.pointerX = event["clientX"].as<double>();
    }
}

void PageWindow::StepPress() {
    Bar& bar = bars[static_cast<std::size_t>(press.bar)];
    if (press.trough) {
        const Thumb thumb = ThumbOf(bar);
        if (std::abs(press.pointerX - thumb.middle) <= thumb.halfWidth ||
            (press.pointerX < thumb.middle) != (press.direction < 0)) {
            return;  // the thumb has reached the pointer
        }
        StepBy(bar, press.direction * bar.design->trackStep);
    } else {
        StepBy(bar, press.direction * bar.design->arrowStep);
    }
}

void PageWindow::RepeatPress(void* window) {
    auto* self = static_cast<PageWindow*>(window);
    if (self->press.bar < 0) {
        return;
    }
    self->StepPress();
    self->press.timer = emscripten_set_timeout(&PageWindow::RepeatPress, RepeatIntervalMs, window);
}

void PageWindow::PressEnd() {
    if (press.bar >= 0) {
        emscripten_clear_timeout(press.timer);
    }
    press = Press{};
}

namespace {

// The browser's events reach the window through these.
void Start() {
    shownWindow = std::make_unique<PageWindow>();
}
void OnListClick(int, int, val) {
    shownWindow->cbAudioBR_Click();
}
void OnBoxClick(int index, int, val) {
    shownWindow->cbStream_Click(index);
}
void OnThumbMoved(int bar, int released, val) {
    shownWindow->ThumbMoved(bar, released != 0);
}
void OnScrollBarKey(int bar, int, val event) {
    shownWindow->ScrollBarKey(bar, event);
}
void OnTroughPress(int bar, int, val event) {
    shownWindow->TroughPress(bar, event);
}
void OnArrowPress(int bar, int direction, val event) {
    shownWindow->ArrowPress(bar, direction, event);
}
void OnSuppressDefault(int, int, val event) {
    shownWindow->SuppressDefaultOfTroughPress(event);
}
void OnPointerMove(int, int, val event) {
    shownWindow->PointerMove(event);
}
void OnPressEnd(int, int, val) {
    shownWindow->PressEnd();
}
void OnColourScheme(int, int, val) {
    shownWindow->ColourSchemeChanged();
}

}  // namespace

}  // namespace ovinta

EMSCRIPTEN_BINDINGS(page_window) {
    using namespace ovinta;
    emscripten::function("start", &Start);
    emscripten::function("cbAudioBR_Click", &OnListClick);
    emscripten::function("cbStream_Click", &OnBoxClick);
    emscripten::function("thumbMoved", &OnThumbMoved);
    emscripten::function("scrollBarKey", &OnScrollBarKey);
    emscripten::function("troughPress", &OnTroughPress);
    emscripten::function("arrowPress", &OnArrowPress);
    emscripten::function("suppressDefaultOfTroughPress", &OnSuppressDefault);
    emscripten::function("pointerMove", &OnPointerMove);
    emscripten::function("pressEnd", &OnPressEnd);
    emscripten::function("colourSchemeChanged", &OnColourScheme);
}
