// SPDX-License-Identifier: MIT
#include "window_markup.h"

#include "display_texts.h"
#include "fill_bitrate.h"
#include "window_design.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ovinta::markup {

namespace {

using design::ControlDesign;
using design::ControlKind;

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

// A length in the window's pixels, which a phone's page scales as a whole.
std::string Pixels(int pixels) {
    return "calc(" + std::to_string(pixels) + " * var(--px))";
}

std::string FontFamily(const design::FontDesign& font) {
    std::string family = "\"" + std::string(font.face) + "\"";
    std::string_view rest = font.fallbacks;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        family += ", \"" + std::string(rest.substr(0, comma)) + "\"";
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 2);
    }
    return family + ", sans-serif";
}

// The result the load step shows: the model's, for the controls' start.
BitrateResult StartResult() {
    BitrateInput input;
    input.cdSeconds = design::CdSizeBar.initialValue;
    input.mpgSeconds = design::MpgSizeBar.initialValue;
    input.audio1 = 1;
    input.audio2 = 1;
    input.rateCode = AudioRateTable[design::StartRateIndex].rateCode;
    return ComputeFillBitrate(input);
}

const design::ScrollBarDesign& RangeOf(const ControlDesign& control) {
    return control.id == design::CdSizeBar.id ? design::CdSizeBar : design::MpgSizeBar;
}

std::string Element(const ControlDesign& control) {
    const bool labelled = std::any_of(design::Controls.begin(), design::Controls.end(),
                                      [&](const ControlDesign& label) { return label.labels == control.name; });
    std::string common = Attribute("id", control.name);
    if (!control.toolTip.empty()) {
        common += Attribute("title", control.toolTip);
    }
    if (!control.accessibleName.empty() && !labelled) {
        common += Attribute("aria-label", control.accessibleName);
    }
    switch (control.kind) {
        case ControlKind::Label:
            return control.labels.empty()
                       ? "<div class=\"label\"" + common + ">" + Escaped(control.text) + "</div>"
                       : "<label class=\"label\"" + common + Attribute("for", control.labels) + ">" +
                             Escaped(control.text) + "</label>";
        case ControlKind::TextField:
            // A display: a click selects, Tab passes by.
            return "<input type=\"text\" class=\"field\" readonly tabindex=\"-1\"" + common +
                   Attribute("value", control.text) + ">";
        case ControlKind::ScrollBar: {
            const design::ScrollBarDesign& range = RangeOf(control);
            // Firefox gives a range input no orientation, and reads
            // aria-orientation only where the role is written out.
            return "<div class=\"scroll-bar\"" + Attribute("id", control.name) +
                   "><span class=\"arrow left\"></span><input type=\"range\" role=\"slider\" "
                   "aria-orientation=\"horizontal\"" +
                   Attribute("aria-label", control.accessibleName) +
                   Attribute("min", std::to_string(range.minimum)) +
                   Attribute("max", std::to_string(range.maximum)) +
                   Attribute("step", std::to_string(range.arrowStep)) +
                   Attribute("value", std::to_string(range.initialValue)) +
                   Attribute("aria-valuetext", FormatMinSec(range.initialValue)) +
                   "><span class=\"arrow right\"></span></div>";
        }
        case ControlKind::CheckBox:
            return "<label class=\"check-box\"" + common + "><input type=\"checkbox\" checked>" +
                   Escaped(control.text) + "</label>";
        case ControlKind::Picture:
            // Decorative: the empty text keeps it from screen readers.
            return "<img alt=\"\" src=\"stream.png\" srcset=\"stream.png 1x, stream@2x.png 2x, stream@3x.png 3x\"" +
                   common + ">";
        case ControlKind::List: {
            std::string list = "<select" + common + ">";
            for (std::size_t index = 0; index < AudioRateTable.size(); ++index) {
                list += "<option" + Attribute("value", std::to_string(AudioRateTable[index].rateCode)) +
                        (index == design::StartRateIndex ? " selected" : "") + ">" +
                        Escaped(AudioRateTable[index].displayText) + "</option>";
            }
            return list + "</select>";
        }
        case ControlKind::Result: {
            // Not a live region of its own: each result is said once, in
            // words, through the page's region, not at every step of a drag.
            const BitrateResult result = StartResult();
            return "<output aria-live=\"off\"" + common +
                   Attribute("aria-description", design::ResultDescription(result)) + ">" +
                   Escaped(FormatBitrate(result.kbps)) + "</output>";
        }
    }
    return {};
}

}  // namespace

std::string WindowMarkup() {
    // The browser's focus walks the document's order: the controls go in the
    // order of the tab stops, each label and the picture before the next
    // control that follows it in reading order.
    std::string markup = "<div id=\"window\">\n";
    std::array<bool, design::Controls.size()> written{};
    const auto write = [&](std::size_t index) {
        if (!written[index]) {
            written[index] = true;
            markup += Element(design::Controls[index]) + "\n";
        }
    };
    for (design::ControlId id : design::TabOrder) {
        const auto index = static_cast<std::size_t>(id);
        for (std::size_t before = 0; before < index; ++before) {
            const ControlKind kind = design::Controls[before].kind;
            if (kind == ControlKind::Label || kind == ControlKind::Picture) {
                write(before);
            }
        }
        write(index);
    }
    for (std::size_t index = 0; index < design::Controls.size(); ++index) {
        write(index);
    }
    return markup + "</div>";
}

std::string WindowStyle() {
    const design::Rect window = design::ToPixels(design::ClientArea);
    std::string style = "#window { width: " + Pixels(window.width) + "; height: " + Pixels(window.height) +
                        "; font-family: " + FontFamily(design::WindowFont) +
                        "; font-size: " + Pixels(design::WindowFont.pixelSize) +
                        "; --thumb-width: " + Pixels(ThumbWidthPixels) + "; }\n";
    for (const ControlDesign& control : design::Controls) {
        const design::Rect place = design::ToPixels(control.place);
        style += "[id=\"" + std::string(control.name) + "\"] { left: " + Pixels(place.left) +
                 "; top: " + Pixels(place.top) + "; width: " + Pixels(place.width) +
                 "; height: " + Pixels(place.height) + ";";
        if (control.font == design::FontRole::Heading) {
            style += " font-weight: " + std::to_string(design::HeadingFont.weight) + ";";
        } else if (control.font == design::FontRole::Result) {
            style += " font-family: " + FontFamily(design::ResultFont) +
                     "; font-size: " + Pixels(design::ResultFont.pixelSize) + ";";
        }
        style += " }\n";
    }
    return style;
}

}  // namespace ovinta::markup
