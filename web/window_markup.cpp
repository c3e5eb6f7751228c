// SPDX-License-Identifier: MIT
#include "window_markup.h"

#include "window_behaviour.h"
#include "window_design.h"

#include <algorithm>
#include <string_view>

namespace ovinta::markup {

namespace {

using behaviour::ShownWindow;
using design::ControlDesign;
using design::ControlKind;
using design::Rect;

// Read row by row: `later` starts below the middle of `earlier`, or the two
// share a row (each starts above the other's middle) and `later` stands to
// its right. The picture beside the list spans several such rows.
constexpr int Middle(const Rect& place) {
    return place.top + place.height / 2;
}
constexpr bool ReadAfter(const Rect& earlier, const Rect& later) {
    const bool sameRow = later.top < Middle(earlier) && earlier.top < Middle(later);
    return later.top >= Middle(earlier) || (sameRow && later.left > earlier.left);
}
constexpr bool ControlsAreInReadingOrder() {
    for (std::size_t first = 0; first < design::Controls.size(); ++first) {
        for (std::size_t second = first + 1; second < design::Controls.size(); ++second) {
            const Rect& earlier = design::Controls[first].place;
            const Rect& later = design::Controls[second].place;
            if (!ReadAfter(earlier, later) || ReadAfter(later, earlier)) {
                return false;
            }
        }
    }
    return true;
}
// The elements go in the description's order: it must stay the order in
// which the window is read.
static_assert(ControlsAreInReadingOrder());

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

std::string Attribute(std::string_view name, int value) {
    return Attribute(name, std::to_string(value));
}

// A length in the window's pixels, which a phone's page scales as a whole.
std::string Pixels(int pixels) {
    return "calc(" + std::to_string(pixels) + " * var(--px))";
}

std::string FontRules(const design::FontDesign& font) {
    std::string family;
    for (const std::string_view face : design::FacesOf(font)) {
        family += "\"" + std::string(face) + "\", ";
    }
    return "font-family: " + family + "sans-serif; font-size: " + Pixels(font.pixelSize) +
           "; font-weight: " + std::to_string(font.weight) + ";";
}

// A control's text once the load step has run: what it wrote, or else what
// the description gives.
std::string_view ShownText(const ShownWindow& shown, design::ControlId id) {
    for (const behaviour::FieldText& field : shown.update.fields) {
        if (field.field == id) {
            return field.text;
        }
    }
    return design::Control(id).text;
}

std::string Element(const ControlDesign& control, const ShownWindow& shown) {
    const bool labelled = std::any_of(design::Controls.begin(), design::Controls.end(),
                                      [&](const ControlDesign& label) { return label.labels == control.name; });
    std::string common = Attribute("id", control.name);
    // The result's tool-tip is the load step's, with its text.
    if (!control.toolTip.empty() && control.kind != ControlKind::Result) {
        common += Attribute("title", control.toolTip);
    }
    if (!control.accessibleName.empty() && !labelled) {
        common += Attribute("aria-label", control.accessibleName);
    }
    switch (control.kind) {
        case ControlKind::Label: {
            std::string text = Escaped(control.text);
            if (!control.labels.empty()) {
                text = "<label" + Attribute("for", control.labels) + ">" + text + "</label>";
            }
            // A bold caption heads the controls below it.
            const char* element = control.font == design::FontRole::Heading ? "h2" : "div";
            return "<" + std::string(element) + " class=\"label\"" + common + ">" + text + "</" + element + ">";
        }
        case ControlKind::TextField:
            // A display: a click selects, Tab passes by.
            return "<input type=\"text\" class=\"field\" readonly" +
                   std::string(control.focus == design::Focus::ByClick ? " tabindex=\"-1\"" : "") + common +
                   Attribute("value", ShownText(shown, control.id)) + ">";
        case ControlKind::ScrollBar: {
            const design::ScrollBarDesign& bar = design::ScrollBar(control.id);
            const int value = behaviour::ValueOf(shown.state, bar.id);
            // Firefox gives a range input no orientation, and reads
            // aria-orientation only where the role is written out; with the
            // role, aria-valuenow goes with it.
            return "<div class=\"scroll-bar\"" + Attribute("id", control.name) +
                   "><span class=\"arrow left\"></span><input type=\"range\" role=\"slider\" "
                   "aria-orientation=\"horizontal\"" +
                   Attribute("aria-label", control.accessibleName) + Attribute("min", bar.minimum) +
                   Attribute("max", bar.maximum) + Attribute("step", bar.arrowStep) + Attribute("value", value) +
                   Attribute("aria-valuenow", value) +
                   Attribute("aria-valuetext", behaviour::SpokenValue(static_cast<std::int16_t>(value))) +
                   "><span class=\"arrow right\"></span></div>";
        }
        case ControlKind::CheckBox:
            return "<label class=\"check-box\"" + common + "><input type=\"checkbox\"" +
                   (control.checked ? " checked" : "") + ">" + Escaped(control.text) + "</label>";
        case ControlKind::Picture:
            // Decorative: the empty text keeps it from screen readers, but
            // its tool-tip would make an image without a name of it again.
            return "<img alt=\"\" aria-hidden=\"true\" src=\"stream.png\" "
                   "srcset=\"stream.png 1x, stream@2x.png 2x, stream@3x.png 3x\"" +
                   common + ">";
        case ControlKind::List: {
            std::string list = "<select" + common + ">";
            for (std::size_t index = 0; index < AudioRateTable.size(); ++index) {
                list += "<option" + Attribute("value", AudioRateTable[index].rateCode) +
                        (static_cast<int>(index) == shown.state.rateIndex ? " selected" : "") + ">" +
                        Escaped(AudioRateTable[index].displayText) + "</option>";
            }
            return list + "</select>";
        }
        case ControlKind::Result: {
            // A paragraph, read where it stands: a screen reader's browse
            // mode reads an <output>, a status, by its name alone, and beside
            // Firefox a named <div> too. Nor is it a live region: each result
            // is said once, in words, through the page's region, not at every
            // step of a drag.
            const behaviour::ResultShown& result = *shown.update.result;
            return "<p class=\"result\"" + common + Attribute("title", result.toolTip) +
                   Attribute("aria-description", result.description) + ">" +
                   Escaped(result.text) + "</p>";
        }
    }
    return {};
}

}  // namespace

std::string TitleMarkup() {
    return "<title>" + Escaped(design::WindowCaption) + "</title>";
}

std::string WindowMarkup() {
    const ShownWindow shown = behaviour::Loaded();
    // The page has no caption bar: the caption is a heading for screen
    // readers only, in the window. Orca beside Chromium rests its caret on
    // it as the page loads, and follows the list's selection at the load
    // step there only where the caret and the list are outside one block.
    std::string markup = "<div" + Attribute("id", WindowId) + ">\n<h1 class=\"for-screen-readers\">" +
                         Escaped(design::WindowCaption) + "</h1>\n";
    for (const ControlDesign& control : design::Controls) {
        markup += Element(control, shown) + "\n";
    }
    return markup + "</div>";
}

std::string FailureMarkup() {
    return "<p" + Attribute("id", FailureId) + " class=\"message\" hidden></p>";
}

std::string SpokenRegionsMarkup() {
    std::string regions;
    for (const std::string_view id : {StatusId, SpokenResultId}) {
        regions += (regions.empty() ? "" : "\n") + ("<div" + Attribute("id", id)) +
                   " class=\"for-screen-readers\" role=\"status\"></div>";
    }
    return regions;
}

std::string StartScriptMarkup(const std::string& script) {
    return "<script" + Attribute("data-window", WindowId) + Attribute("data-failure", FailureId) +
           Attribute("data-status", StatusId) + ">" + script + "</script>";
}

std::string WindowStyle() {
    const Rect window = design::ToPixels(design::ClientArea);
    // The window's size in its pixels, which a touch screen's pixel is
    // reckoned from.
    std::string style = ":root { --window-width: " + std::to_string(window.width) +
                        "; --window-height: " + std::to_string(window.height) + "; }\n";
    style += "#" + std::string(WindowId) + " { width: " + Pixels(window.width) + "; height: " + Pixels(window.height) +
             "; " + FontRules(design::WindowFont) +
             " --thumb-width: " + Pixels(ThumbWidthPixels) + "; }\n";
    for (const ControlDesign& control : design::Controls) {
        const Rect place = design::ToPixels(control.place);
        style += "[id=\"" + std::string(control.name) + "\"] { left: " + Pixels(place.left) +
                 "; top: " + Pixels(place.top) + "; width: " + Pixels(place.width) +
                 "; height: " + Pixels(place.height) + ";";
        if (control.font != design::FontRole::Window) {
            style += " " + FontRules(design::Font(control.font));
        }
        style += " }\n";
    }
    return style;
}

}  // namespace ovinta::markup
