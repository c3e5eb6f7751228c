// SPDX-License-Identifier: MIT
#pragma once

#include "fill_bitrate.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The calculator's one window as data, with no toolkit: every control's kind,
// place, texts, font and place in the tab order, and the scroll bars' ranges.
// The desktop window and the page both render this one description.
namespace ovinta::design {

// The design measures in twips, 15 to a pixel at 96 dpi; a pixel is Qt's
// logical pixel and the browser's CSS pixel alike.
inline constexpr int TwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

struct Rect {
    int left, top, width, height;
};
constexpr Rect ToPixels(const Rect& twips) {
    return {TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
            TwipsToPixels(twips.height)};
}

inline constexpr std::string_view WindowCaption = "Ovinta";
inline constexpr Rect ClientArea{0, 0, 2700, 3945};  // twips; it never changes

enum class ControlKind { Label, TextField, ScrollBar, CheckBox, Picture, List, Result };

enum class FontRole { Window, Heading, Result };

struct FontDesign {
    std::string_view face;
    // Where `face` is missing: faces with its metrics first, then the kind.
    std::string_view fallbacks;
    int pixelSize;  // at 96 dpi
    int weight;     // CSS's and Qt's scale: 400 regular, 700 bold
};

inline constexpr FontDesign WindowFont{"MS Sans Serif", "Microsoft Sans Serif, Arial, Liberation Sans, Arimo",
                                       11, 400};
inline constexpr FontDesign HeadingFont{"MS Sans Serif",
                                        "Microsoft Sans Serif, Arial, Liberation Sans, Arimo", 11, 700};
inline constexpr FontDesign ResultFont{"Arial", "Liberation Sans, Arimo, Helvetica", 19, 400};

constexpr const FontDesign& Font(FontRole role) {
    return role == FontRole::Heading ? HeadingFont : role == FontRole::Result ? ResultFont : WindowFont;
}

struct ControlDesign {
    std::string_view name;
    ControlKind kind;
    Rect place;                       // twips, from the client area's top-left corner
    std::string_view text;            // caption or initial text; empty for none
    std::string_view toolTip;         // empty for none
    std::string_view accessibleName;  // where the control's text does not name it
    FontRole font;
    std::string_view labels;  // the control a label names for screen readers
};

// Every control, in reading order.
inline constexpr std::array<ControlDesign, 17> Controls{{
    {"lblX(0)",
     ControlKind::Label,
     {120, 120, 2055, 255},
     "Länge des Rohlings",
     "",
     "",
     FontRole::Heading,
     ""},
    {"txtCDSize",
     ControlKind::TextField,
     {120, 360, 615, 285},
     "80:00",
     "Kapazität des Rohlings in Minuten:Sekunden",
     "Länge des Rohlings in Minuten:Sekunden",
     FontRole::Window,
     ""},
    {"scrCDSize",
     ControlKind::ScrollBar,
     {720, 345, 1815, 305},
     "",
     "",
     "Länge des Rohlings in Sekunden",
     FontRole::Window,
     ""},
    {"lblX(1)",
     ControlKind::Label,
     {120, 720, 2295, 255},
     "Länge des MPEG-Streams",
     "",
     "",
     FontRole::Heading,
     ""},
    {"txtMPGSize",
     ControlKind::TextField,
     {120, 960, 615, 285},
     "60:00",
     "Länge des MPEG-Streams in Minuten:Sekunden",
     "Länge des MPEG-Streams in Minuten:Sekunden",
     FontRole::Window,
     ""},
    {"lblX(4)", ControlKind::Label, {750, 1005, 615, 255}, "mm:ss", "", "", FontRole::Window, ""},
    {"txtMPEGSizeinSec",
     ControlKind::TextField,
     {1440, 960, 615, 285},
     "3600",
     "Länge des MPEG-Streams in Sekunden",
     "Länge des MPEG-Streams in Sekunden",
     FontRole::Window,
     ""},
    {"lblX(5)", ControlKind::Label, {2070, 1005, 375, 255}, "ssss", "", "", FontRole::Window, ""},
    {"scrMPGSize",
     ControlKind::ScrollBar,
     {120, 1290, 2415, 305},
     "",
     "",
     "Länge des MPEG-Streams in Sekunden",
     FontRole::Window,
     ""},
    {"lblX(2)",
     ControlKind::Label,
     {120, 1680, 1815, 255},
     "Verwendete Streams",
     "",
     "",
     FontRole::Heading,
     ""},
    {"cbStream(1)",
     ControlKind::CheckBox,
     {120, 1920, 975, 255},
     "Audio 1",
     "Erste S-VCD Audio-Spur",
     "",
     FontRole::Window,
     ""},
    {"cbStream(2)",
     ControlKind::CheckBox,
     {1200, 1920, 975, 255},
     "Audio 2",
     "Zweite S-VCD Audio-Spur",
     "",
     FontRole::Window,
     ""},
    {"Image1",
     ControlKind::Picture,
     {120, 2280, 480, 1455},
     "",
     "Vom MPEG-Stream zur Super Video CD",
     "",
     FontRole::Window,
     ""},
    {"lblX(3)",
     ControlKind::Label,
     {720, 2280, 1455, 255},
     "Bitrate Audio",
     "",
     "",
     FontRole::Heading,
     "cbAudioBR"},
    {"cbAudioBR",
     ControlKind::List,
     {720, 2520, 1575, 315},
     "",
     "Bitrate der einzelnen Audio-Spuren",
     "Bitrate Audio",
     FontRole::Window,
     ""},
    {"lblX(6)", ControlKind::Label, {720, 3090, 1575, 255}, "Bitrate Video", "", "", FontRole::Heading, ""},
    {"lblResult",
     ControlKind::Result,
     {720, 3360, 1815, 375},
     "0 Kbit/S",
     "Video-Bitrate zum Füllen des Rohlings",
     "",
     FontRole::Result,
     ""},
}};

// The controls that take the keyboard focus, in the order Tab moves through
// them. Tab stops at the scroll bars, the boxes and the list; the read-only
// fields take the focus by a click only, and Tab moves on from them.
inline constexpr std::array<std::string_view, 8> TabOrder{"txtCDSize",   "scrCDSize",       "cbStream(1)",
                                                          "cbStream(2)", "txtMPGSize",      "scrMPGSize",
                                                          "cbAudioBR",   "txtMPEGSizeinSec"};

struct ScrollBarDesign {
    std::string_view name;
    std::int16_t minimum, maximum, arrowStep, trackStep, initialValue;
};
inline constexpr ScrollBarDesign CdSizeBar{"scrCDSize", 4000, 7200, 1, 60, 4800};
inline constexpr ScrollBarDesign MpgSizeBar{"scrMPGSize", 1, 7200, 1, 30, 3600};

// The list's entry that the load step selects: "128 KBit/S".
inline constexpr int StartRateIndex = 1;

// The control of this name; every name used in the program is in the table.
constexpr const ControlDesign& Control(std::string_view name) {
    for (const ControlDesign& control : Controls) {
        if (control.name == name) {
            return control;
        }
    }
    return Controls[0];  // not reached for the table's own names
}

// Colour alone tells the ceiling apart on screen; screen readers hear it in
// words: the result's description, and what is said of a new result.
std::string_view ResultDescription(const BitrateResult& result);
std::string ResultAnnouncement(const BitrateResult& result);

}  // namespace ovinta::design
