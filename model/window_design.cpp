// SPDX-License-Identifier: MIT
#include "window_design.h"

#include "display_texts.h"

namespace ovinta::design {

// Turns a computed result and the constant design tables into what the window shows and speaks.
// The result functions each branch on `overLimit` alone, so wording, weight and tool-tip switch
// together. Font and tab-order lookups are independent of them and keep no state.
std::string_view ResultDescription(const BitrateResult& result) {
    return result.overLimit ? "Obergrenze: ersetzt die errechnete, zu hohe Video-Bitrate"
                            : "Errechnete Video-Bitrate";
}

int ResultWeight(const BitrateResult& result) {
    return result.overLimit ? HeadingFont.weight : ResultFont.weight;
}

std::string_view ResultToolTip(const BitrateResult& result) {
    return result.overLimit ? ResultDescription(result) : Control(ControlId::lblResult).toolTip;
}

// The views point into the font's own strings, so those must outlive the returned list.
std::vector<std::string_view> FacesOf(const FontDesign& font) {
    std::vector<std::string_view> faces{font.face};
    std::string_view rest = font.fallbacks;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string_view face = rest.substr(0, comma);
        // Without the `npos` test, `comma + 1` would wrap to 0 and the last face would repeat
        // forever.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        while (!face.empty() && face.front() == ' ') {
            face.remove_prefix(1);
        }
        while (!face.empty() && face.back() == ' ') {
            face.remove_suffix(1);
        }
        if (!face.empty()) {
            faces.push_back(face);
        }
    }
    return faces;
}

ControlId NextTabStop(ControlId from, bool backwards) {
    // An id outside `TabOrder` yields the last index.
    const auto at = [](ControlId id) {
        std::size_t index = 0;
        while (index + 1 < TabOrder.size() && TabOrder[index] != id) {
            ++index;
        }
        return index;
    };
    std::size_t index = at(from);
    // Skips `ByClick` entries: forwards from `cbStream2` (3) it passes `txtMPGSize` (4) and
    // returns `scrMPGSize` (5).
    while (backwards ? index > 0 : index + 1 < TabOrder.size()) {
        index = backwards ? index - 1 : index + 1;
        if (Control(TabOrder[index]).focus == Focus::ByTab) {
            return TabOrder[index];
        }
    }
    return from;
}

std::string ResultAnnouncement(const BitrateResult& result) {
    const std::string text = FormatBitrate(result.kbps);
    return result.overLimit ? "Obergrenze " + text + " statt der zu hohen errechneten Video-Bitrate"
                            : "Video-Bitrate " + text;
}

}  // namespace ovinta::design
