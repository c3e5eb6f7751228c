// SPDX-License-Identifier: MIT
#include "page_window.h"

#include "window_markup.h"

#include <emscripten/bind.h>
#include <emscripten/eventloop.h>

#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

namespace ovinta {

using behaviour::ScrollKey;
using behaviour::ScrollPress;
using design::ControlId;
using emscripten::val;

namespace {

std::unique_ptr<PageWindow> pageWindow;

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

// A function of the program bound to its first arguments, for the browser
// to call with the event.
val BoundListener(const char* function, int first = 0, int second = 0) {
    return val::module_property(function).call<val>("bind", val::null(), first, second);
}

void Listen(const val& target, const char* event, const val& listener, bool passive = true) {
    val options = val::object();
    options.set("passive", passive);
    target.call<void>("addEventListener", std::string(event), listener, options);
}

val ElementById(std::string_view id) {
    return val::global("document").call<val>("getElementById", std::string(id));
}

std::vector<val> ControlElements() {
    std::vector<val> elements;
    for (const design::ControlDesign& control : design::Controls) {
        elements.push_back(ElementById(control.name));
    }
    return elements;
}

bool HasModifierKey(const val& event) {
    return event["altKey"].as<bool>() || event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>();
}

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

}  // namespace

PageWindow::PageWindow(const val& earlyPresses)
    : elements(ControlElements()),
      windowElement(ElementById("window")),
      spokenResult(ElementById("spoken-result")),
      bars{{{&design::CdSizeBar, FocusTarget(design::CdSizeBar.id), behaviour::ChangeOf(design::CdSizeBar.id),
             behaviour::ScrollOf(design::CdSizeBar.id)},
            {&design::MpgSizeBar, FocusTarget(design::MpgSizeBar.id), behaviour::ChangeOf(design::MpgSizeBar.id),
             behaviour::ScrollOf(design::MpgSizeBar.id)}}} {
    const val document = val::global("document");

    Listen(Element(ControlId::cbAudioBR), "change", BoundListener("cbAudioBR_Click"));
    Listen(FocusTarget(ControlId::cbStream1), "change", BoundListener("cbStream_Click", 1));
    Listen(FocusTarget(ControlId::cbStream2), "change", BoundListener("cbStream_Click", 2));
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
    Listen(windowElement, "keydown", BoundListener("tabKey"), false);
    for (const char* end : {"pointerup", "pointercancel"}) {
        Listen(document, end, BoundListener("pointerUp"));
    }
    Listen(document, "pointermove", BoundListener("pointerMove"));
    Listen(val::global("window"), "blur", BoundListener("windowHiddenOrLeft"));
    Listen(document, "visibilitychange", BoundListener("windowHiddenOrLeft"));
    const val scheme = val::global("matchMedia")(std::string("(prefers-color-scheme: dark)"));
    Listen(scheme, "change", BoundListener("colourSchemeChanged"));

    ApplySchemeColours();
    // The page showed the load step's window with its first frame. A visitor
    // may have changed a control before the program ran: the fields and the
    // result follow the controls as they are now, with nothing said.
    Apply(behaviour::Refresh(Read()));
    takenOver = true;

    // Presses on a scroll bar before the program ran, in their order; the
    // last one may be held still.
    const auto count = earlyPresses["length"].as<unsigned>();
    for (unsigned index = 0; index < count; ++index) {
        const val early = earlyPresses[index];
        const std::string barName = early["bar"].as<std::string>();
        const std::string part = early["part"].as<std::string>();
        for (std::size_t bar = 0; bar < bars.size(); ++bar) {
            if (design::Control(bars[bar].design->id).name != barName) {
                continue;
            }
            const double x = early["x"].as<double>();
            const std::optional<ScrollPress> pressed = part == "left"    ? ScrollPress::LeftArrow
                                                       : part == "right" ? ScrollPress::RightArrow
                                                                         : TroughPressAt(bars[bar], x);
            if (pressed) {
                BeginPress({bar, *pressed, early["pointerId"].as<int>(), x, early["held"].as<bool>()});
            }
        }
    }
}

// A notification of a control: the model's handler of its name runs on
// what the controls hold now, and the window shows what it gives.
void PageWindow::Run(behaviour::StateHandler handler) {
    Apply(handler(Read()));
}

void PageWindow::BoxClicked(int index) {
    Apply(behaviour::cbStream_Click(Read(), index));
}

behaviour::WindowState PageWindow::Read() const {
    behaviour::WindowState state = behaviour::StartState();
    for (const Bar& bar : bars) {
        state = behaviour::WithValue(state, bar.design->id, Value(bar));
    }
    state.audio1 = FocusTarget(ControlId::cbStream1)["checked"].as<bool>();
    state.audio2 = FocusTarget(ControlId::cbStream2)["checked"].as<bool>();
    // The list's entries are the model's rates in its order.
    state.rateIndex = Element(ControlId::cbAudioBR)["selectedIndex"].as<int>();
    state.thumbHeld = draggedBar.has_value();
    return state;
}

void PageWindow::Apply(const behaviour::WindowUpdate& update) {
    if (update.selectRateIndex) {
        Element(ControlId::cbAudioBR).set("selectedIndex", *update.selectRateIndex);
    }
    for (const behaviour::FieldText& field : update.fields) {
        Element(field.field).set("value", field.text);
        // A listener hears a bar's value as the field beside it shows it.
        for (const Bar& bar : bars) {
            if (bar.design->minSecField == field.field) {
                bar.input.call<void>("setAttribute", std::string("aria-valuetext"), field.text);
                // Written out with the slider's role, Chromium reads the value here.
                bar.input.call<void>("setAttribute", std::string("aria-valuenow"), std::to_string(Value(bar)));
            }
        }
    }
    if (update.result) {
        const behaviour::ResultShown& result = *update.result;
        val lblResult = Element(ControlId::lblResult);
        lblResult["style"].call<void>("setProperty", std::string("color"),
                                      CssColour(result.overLimit ? resultColours.overLimit : resultColours.normal));
        lblResult.call<void>("setAttribute", std::string("aria-description"), std::string(result.description));
        lblResult.set("textContent", result.text);
        if (result.sayNow) {
            Say(result.words);
        }
    }
}

// Screen readers speak a change of the page's live region, whatever has the
// focus. Before the program has taken the window over there is no change to
// tell.
void PageWindow::Say(std::string words) {
    behaviour::SpeechStep step = behaviour::Speak(speech, std::move(words), takenOver);
    speech = std::move(step.after);
    if (step.sayNow && !spokenResult.isNull()) {
        spokenResult.set("textContent", speech.lastSaid);
    }
}

void PageWindow::ColourSchemeChanged() {
    ApplySchemeColours();
    Apply(behaviour::ColoursChanged(Read()));
}

// Legible on the ground the browser gives the visitor's scheme: read once
// for each scheme, not at every step of a drag.
void PageWindow::ApplySchemeColours() {
    resultColours = ResultColoursOn(GroundOf(Element(ControlId::lblResult)));
}

val PageWindow::Element(ControlId id) const {
    return elements[static_cast<std::size_t>(id)];
}

val PageWindow::FocusTarget(ControlId id) const {
    const val element = Element(id);
    return element.call<bool>("matches", std::string("input, select"))
               ? element
               : element.call<val>("querySelector", std::string("input"));
}

std::int16_t PageWindow::Value(const Bar& bar) const {
    return static_cast<std::int16_t>(bar.input["valueAsNumber"].as<int>());
}

void PageWindow::MoveTo(Bar& bar, std::int16_t value) {
    if (value == Value(bar)) {
        return;  // at its end, a scroll bar stays and says nothing
    }
    bar.input.set("value", std::to_string(value));
    Run(bar.change);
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

std::optional<ScrollPress> PageWindow::TroughPressAt(const Bar& bar, double x) const {
    const Thumb thumb = ThumbOf(bar);
    if (std::abs(x - thumb.middle) <= thumb.halfWidth) {
        return std::nullopt;
    }
    return x < thumb.middle ? ScrollPress::TroughLeft : ScrollPress::TroughRight;
}

void PageWindow::ScrollBarKey(std::size_t index, const val& event) {
    if (HasModifierKey(event)) {
        return;  // the browser's own shortcuts
    }
    const std::string key = event["key"].as<std::string>();
    for (const auto& [name, scrollKey] : ScrollKeys) {
        if (name == key) {
            event.call<void>("preventDefault");
            Bar& bar = bars[index];
            MoveTo(bar, behaviour::ValueAfter(*bar.design, Value(bar), scrollKey));
            return;
        }
    }
}

// A press on a scroll bar focuses it, as a click does on the desktop, and
// its pointer's events come to the bar until it is let go.
void PageWindow::FocusAndCapture(Bar& bar, const val& pressed, int pointerId) {
    val options = val::object();
    options.set("preventScroll", true);
    bar.input.call<void>("focus", options);
    pressed.call<void>("setPointerCapture", pointerId);
}

void PageWindow::ArrowPress(std::size_t index, ScrollPress arrow, const val& event) {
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
void PageWindow::TroughPress(std::size_t index, const val& event) {
    if (event["button"].as<int>() != 0) {
        return;
    }
    Bar& bar = bars[index];
    const double x = event["clientX"].as<double>();
    const std::optional<ScrollPress> trough = TroughPressAt(bar, x);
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

void PageWindow::SuppressDefaultOfTroughPress(const val& event) {
    if (troughPressed) {
        event.call<void>("preventDefault");
    }
}

void PageWindow::BeginPress(const BarPress& begun) {
    EndPress();
    press = begun;
    StepPress();
    if (press && press->held) {
        press->timer = emscripten_set_timeout(&PageWindow::RepeatPress, behaviour::RepeatDelayMs, this);
    } else {
        press.reset();
    }
}

void PageWindow::StepPress() {
    Bar& bar = bars[press->bar];
    const bool trough = press->part == ScrollPress::TroughLeft || press->part == ScrollPress::TroughRight;
    if (trough && TroughPressAt(bar, press->pointerX) != press->part) {
        return;  // the thumb has reached the pointer
    }
    MoveTo(bar, behaviour::ValueAfter(*bar.design, Value(bar), press->part));
}

void PageWindow::RepeatPress(void* window) {
    auto* self = static_cast<PageWindow*>(window);
    if (!self->press) {
        return;
    }
    self->StepPress();
    self->press->timer = emscripten_set_timeout(&PageWindow::RepeatPress, behaviour::RepeatIntervalMs, window);
}

void PageWindow::EndPress() {
    if (press) {
        emscripten_clear_timeout(press->timer);
        press.reset();
    }
}

void PageWindow::PointerMove(const val& event) {
    if (press && press->pointerId == PointerOf(event)) {
        press->pointerX = event["clientX"].as<double>();
    }
}

// The pointer that holds a press, or drags a thumb, lets go. A drag that
// ends where it began brings no `change`: its release is the Change.
void PageWindow::PointerUp(const val& event) {
    const int pointer = PointerOf(event);
    if (press && press->pointerId == pointer) {
        EndPress();
    }
    if (thumbPointer && *thumbPointer != pointer) {
        return;
    }
    EndDrag();
}

void PageWindow::EndDrag() {
    thumbPointer.reset();
    if (draggedBar) {
        const std::size_t bar = *std::exchange(draggedBar, std::nullopt);
        Run(bars[bar].change);
    }
}

void PageWindow::PressCaptureLost(const val& event) {
    if (press && press->pointerId == PointerOf(event)) {
        EndPress();
    }
}

// A press ends with the window's focus or sight, as the pointer's release
// may then never come.
void PageWindow::WindowHiddenOrLeft(const val& event) {
    if (event["type"].as<std::string>() == "visibilitychange" &&
        !val::global("document")["hidden"].as<bool>()) {
        return;
    }
    EndPress();
    // A drag whose release the page will never hear ends here too, so that
    // what follows is said again.
    EndDrag();
}

void PageWindow::ThumbMoved(std::size_t index, bool released) {
    Bar& bar = bars[index];
    if (released) {
        draggedBar.reset();
    } else {
        draggedBar = index;
    }
    Run(released ? bar.change : bar.scroll);
}

void PageWindow::TabKey(const val& event) {
    // WebKitGTK names Shift+Tab by GTK's key, ISO_Left_Tab; its code is Tab's.
    constexpr int TabKeyCode = 9;
    const bool tab = event["key"].as<std::string>() == "Tab" || event["keyCode"].as<int>() == TabKeyCode;
    if (!tab || HasModifierKey(event)) {
        return;
    }
    const bool backwards = event["shiftKey"].as<bool>();
    const val target = event["target"];
    for (ControlId from : design::TabOrder) {
        if (!FocusTarget(from).strictlyEquals(target)) {
            continue;
        }
        const ControlId to = design::NextTabStop(from, backwards);
        if (to != from) {
            event.call<void>("preventDefault");
            FocusTarget(to).call<void>("focus");
            return;
        }
        // The focus leaves the window: the browser's own Tab takes it on
        // from the stop at the window's end in the document's order.
        val edge = target;
        for (ControlId stop : design::TabOrder) {
            const val element = FocusTarget(stop);
            constexpr int Following = 4;  // Node.DOCUMENT_POSITION_FOLLOWING
            const bool further = (edge.call<int>("compareDocumentPosition", element) & Following) != 0;
            if (design::Control(stop).focus == design::Focus::ByTab && further != backwards &&
                !element.strictlyEquals(edge)) {
                edge = element;
            }
        }
        if (!edge.strictlyEquals(target)) {
            edge.call<void>("focus");
        }
        return;
    }
}

namespace {

// The browser's events reach the window through these. Where its take-over
// failed part way, listeners it had added find no window, and do nothing.
void Start(val earlyPresses) {
    pageWindow = std::make_unique<PageWindow>(earlyPresses);
}
void OnListClick(int, int, val) {
    if (pageWindow) {
        pageWindow->Run(&behaviour::cbAudioBR_Click);
    }
}
void OnBoxClick(int index, int, val) {
    if (pageWindow) {
        pageWindow->BoxClicked(index);
    }
}
void OnThumbMoved(int bar, int released, val) {
    if (pageWindow) {
        pageWindow->ThumbMoved(static_cast<std::size_t>(bar), released != 0);
    }
}
void OnScrollBarKey(int bar, int, val event) {
    if (pageWindow) {
        pageWindow->ScrollBarKey(static_cast<std::size_t>(bar), event);
    }
}
void OnTroughPress(int bar, int, val event) {
    if (pageWindow) {
        pageWindow->TroughPress(static_cast<std::size_t>(bar), event);
    }
}
void OnArrowPress(int bar, int arrow, val event) {
    if (pageWindow) {
        pageWindow->ArrowPress(static_cast<std::size_t>(bar), static_cast<ScrollPress>(arrow), event);
    }
}
// An event that the window takes whole.
template <void (PageWindow::*method)(const val&)>
void OnEvent(int, int, val event) {
    (pageWindow.get()->*method)(event);
}
void OnColourScheme(int, int, val) {
    if (pageWindow) {
        pageWindow->ColourSchemeChanged();
    }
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
    emscripten::function("suppressDefaultOfTroughPress", &OnEvent<&PageWindow::SuppressDefaultOfTroughPress>);
    emscripten::function("pointerMove", &OnEvent<&PageWindow::PointerMove>);
    emscripten::function("pointerUp", &OnEvent<&PageWindow::PointerUp>);
    emscripten::function("pressCaptureLost", &OnEvent<&PageWindow::PressCaptureLost>);
    emscripten::function("windowHiddenOrLeft", &OnEvent<&PageWindow::WindowHiddenOrLeft>);
    emscripten::function("tabKey", &OnEvent<&PageWindow::TabKey>);
    emscripten::function("colourSchemeChanged", &OnColourScheme);
}
