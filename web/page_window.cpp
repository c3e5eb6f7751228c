// SPDX-License-Identifier: MIT
#include "page_window.h"

#include "page_events.h"
#include "window_markup.h"

#include <emscripten/bind.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

namespace ovinta {

using behaviour::ScrollPress;
using design::ControlId;
using emscripten::val;

namespace {

std::unique_ptr<PageWindow> pageWindow;

std::string CssColour(Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

// An element's computed colour (`part`: its ink or its ground), as the
// browser resolved its system colour: "rgb(240, 240, 240)".
Rgb ComputedColour(const val& element, const char* part) {
    const std::string colour = val::global("getComputedStyle")(element)[part].as<std::string>();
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

// What the program sets on the window for the visitor's scheme: custom
// properties that the style (ovinta.css) falls back from without them.
enum class SchemeProperty : std::size_t {
    WindowText,
    PartEdge,
    BoxEdge,
    Tick,
    SunkenStyle,
    SunkenShadow,
    SunkenLight,
    Count
};
constexpr std::array<const char*, static_cast<std::size_t>(SchemeProperty::Count)> SchemePropertyNames{
    "--window-text",  "--part-edge",     "--box-edge",    "--tick",
    "--sunken-style", "--sunken-shadow", "--sunken-light"};

Rgb GroundOf(const val& element) {
    return ComputedColour(element, "backgroundColor");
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

}  // namespace

PageWindow::PageWindow(const val& partPressed, PageScrollBars::Raise raise)
    : elements(ControlElements()),
      windowElement(ElementById(markup::WindowId)),
      spokenResult(ElementById(markup::SpokenResultId)),
      scrollBars(elements, partPressed, raise) {
    using page::BoundListener;
    using page::Listen;
    Listen(Element(ControlId::cbAudioBR), "change", BoundListener("cbAudioBR_Click"));
    Listen(FocusTarget(ControlId::cbStream1), "change", BoundListener("cbStream_Click", 1));
    Listen(FocusTarget(ControlId::cbStream2), "change", BoundListener("cbStream_Click", 2));
    Listen(windowElement, "keydown", BoundListener("tabKey"), false);
    // A contrast theme comes and goes apart from the scheme.
    for (const char* query : {"(prefers-color-scheme: dark)", "(forced-colors: active)"}) {
        Listen(val::global("matchMedia")(std::string(query)), "change", BoundListener("colourSchemeChanged"));
    }

    ApplySchemeColours();
    // The page showed the load step's window with its first frame. A visitor
    // may have changed a control before the program ran: the fields and the
    // result follow the controls as they are now, with nothing said.
    scrollBars.TellValues();
    Apply(behaviour::Refresh(Read()));
    takenOver = true;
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
    for (std::size_t bar = 0; bar < design::ScrollBars.size(); ++bar) {
        state = behaviour::WithValue(state, design::ScrollBars[bar]->id, scrollBars.Value(bar));
    }
    state.audio1 = FocusTarget(ControlId::cbStream1)["checked"].as<bool>();
    state.audio2 = FocusTarget(ControlId::cbStream2)["checked"].as<bool>();
    // The list's entries are the model's rates in its order.
    state.rateIndex = Element(ControlId::cbAudioBR)["selectedIndex"].as<int>();
    state.thumbHeld = scrollBars.ThumbHeld();
    return state;
}

void PageWindow::Apply(const behaviour::WindowUpdate& update) {
    if (update.selectRateIndex) {
        Element(ControlId::cbAudioBR).set("selectedIndex", *update.selectRateIndex);
    }
    for (const behaviour::FieldText& field : update.fields) {
        Element(field.field).set("value", field.text);
    }
    if (update.result) {
        const behaviour::ResultShown& result = *update.result;
        val lblResult = Element(ControlId::lblResult);
        const val style = lblResult["style"];
        style.call<void>("setProperty", std::string("color"), CssColour(resultColours.Ink(result.overLimit)));
        // The ceiling's own ground, where it has one; else the page's face.
        const Rgb ground = resultColours.Ground(result.overLimit);
        if (ground == resultColours.face) {
            style.call<void>("removeProperty", std::string("background-color"));
        } else {
            style.call<void>("setProperty", std::string("background-color"), CssColour(ground));
        }
        style.call<void>("setProperty", std::string("font-weight"), std::to_string(result.weight));
        lblResult.call<void>("setAttribute", std::string("title"), std::string(result.toolTip));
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

// Legible on the ground the browser gives the visitor's scheme, and every
// part of a control seen on its own: read once for each scheme, not at every
// step of a drag.
void PageWindow::ApplySchemeColours() {
    // The scheme's own colours, read without those set here before.
    const val style = windowElement["style"];
    const auto setText = [&style](SchemeProperty property, const std::string& value) {
        style.call<void>("setProperty", std::string(SchemePropertyNames[static_cast<std::size_t>(property)]),
                         value);
    };
    const auto set = [&setText](SchemeProperty property, Rgb colour) {
        setText(property, CssColour(colour));
    };
    for (const char* property : SchemePropertyNames) {
        style.call<void>("removeProperty", std::string(property));
    }
    const Rgb face = GroundOf(windowElement);
    const Rgb text = ComputedColour(windowElement, "color");
    // Set where the scheme's own reads too: the arrows, in the texts' colour,
    // fall back on black or white without it.
    set(SchemeProperty::WindowText, LegibleText(text, face));
    const val list = Element(ControlId::cbAudioBR);
    const Rgb field = GroundOf(list);
    resultColours = ResultColoursFor(face, field);

    // A contrast theme's colours are the visitor's choice: they stay.
    if (val::global("matchMedia")(std::string("(forced-colors: active)"))["matches"].as<bool>()) {
        return;
    }
    // Each colour the scheme's own where it reaches its ratio, else the
    // nearest that does: a bar's edges on its trough, a box's on the face,
    // the tick on the box. (The style's own, for the first frame, are the
    // grounds' text colours: seen there, but heavier than the scheme's.)
    const Rgb border = ComputedColour(list, "borderTopColor");
    const Rgb trough = GroundOf(FocusTarget(ControlId::scrCDSize));
    const Rgb tick = ComputedColour(list, "color");
    struct PartColour {
        SchemeProperty property;
        Rgb own, ground;
    };
    for (const auto& [property, own, ground] :
         {PartColour{SchemeProperty::PartEdge, border, trough},
          PartColour{SchemeProperty::BoxEdge, border, face}, PartColour{SchemeProperty::Tick, tick, field}}) {
        set(property, ColourReaching(own, ground, NonTextContrast));
    }
    // A sunken box is the engine's inset of the scheme's border where that
    // border is a shadow, darker than the face and seen on it, or, on a face
    // so dark that nothing darker is seen, where it is seen at all. Else
    // (WebKitGTK's white border on its grey face, a dark scheme's lighter
    // one) its shadow is the nearest that is, and its light edge the
    // scheme's border where that is lighter still, else white.
    const Rgb shadow = SunkenShadow(border, face);
    const bool borderKept = shadow == border;
    setText(SchemeProperty::SunkenStyle, borderKept ? "inset" : "solid");
    set(SchemeProperty::SunkenShadow, shadow);
    set(SchemeProperty::SunkenLight, borderKept || RelativeLuminance(border) > RelativeLuminance(shadow)
                                         ? border
                                         : Rgb{255, 255, 255});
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

void PageWindow::TabKey(const val& event) {
    // WebKitGTK names Shift+Tab by GTK's key, ISO_Left_Tab; its code is Tab's.
    constexpr int TabKeyCode = 9;
    const bool tab = event["key"].as<std::string>() == "Tab" || event["keyCode"].as<int>() == TabKeyCode;
    if (!tab || page::HasModifierKey(event)) {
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
            // Shown as a key's move, also where the browser would take a
            // script's move after a click for the pointer's (WebKitGTK).
            val options = val::object();
            options.set("focusVisible", true);
            FocusTarget(to).call<void>("focus", options);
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
void Start(val earlyPresses, val partPressed) {
    pageWindow = std::make_unique<PageWindow>(partPressed, [](behaviour::StateHandler handler) {
        if (pageWindow) {
            pageWindow->Run(handler);
        }
    });
    pageWindow->ScrollBars().PerformEarlyPresses(earlyPresses);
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
        pageWindow->ScrollBars().ThumbMoved(static_cast<std::size_t>(bar), released != 0);
    }
}
void OnScrollBarKey(int bar, int, val event) {
    if (pageWindow) {
        pageWindow->ScrollBars().Key(static_cast<std::size_t>(bar), event);
    }
}
void OnTroughPress(int bar, int, val event) {
    if (pageWindow) {
        pageWindow->ScrollBars().TroughPress(static_cast<std::size_t>(bar), event);
    }
}
void OnArrowPress(int bar, int arrow, val event) {
    if (pageWindow) {
        pageWindow->ScrollBars().ArrowPress(static_cast<std::size_t>(bar), static_cast<ScrollPress>(arrow), event);
    }
}
// An event that a scroll bar takes whole.
template <void (PageScrollBars::*method)(const val&)>
void OnScrollBarEvent(int, int, val event) {
    if (pageWindow) {
        (pageWindow->ScrollBars().*method)(event);
    }
}
void OnTabKey(int, int, val event) {
    if (pageWindow) {
        pageWindow->TabKey(event);
    }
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
    emscripten::function("suppressDefaultOfTroughPress",
                         &OnScrollBarEvent<&PageScrollBars::SuppressDefaultOfTroughPress>);
    emscripten::function("pointerMove", &OnScrollBarEvent<&PageScrollBars::PointerMove>);
    emscripten::function("pointerUp", &OnScrollBarEvent<&PageScrollBars::PointerUp>);
    emscripten::function("pressCaptureLost", &OnScrollBarEvent<&PageScrollBars::PressCaptureLost>);
    emscripten::function("windowHiddenOrLeft", &OnScrollBarEvent<&PageScrollBars::WindowHiddenOrLeft>);
    emscripten::function("tabKey", &OnTabKey);
    emscripten::function("colourSchemeChanged", &OnColourScheme);
}
