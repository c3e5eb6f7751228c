// SPDX-License-Identifier: MIT
#pragma once

#include "fill_bitrate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Every control of the window, in reading order, by its design name (an
// indexed group's member with its index run in: `cbStream1` is
// "cbStream(1)"). Code names a control by this, so a misspelt name does not
// compile.
enum class ControlId : std::size_t {
    lblX0, txtCDSize, scrCDSize, lblX1, txtMPGSize, lblX4, txtMPEGSizeinSec, lblX5, scrMPGSize,
    lblX2, cbStream1, cbStream2, Image1, lblX3, cbAudioBR, lblX6, lblResult
};

// How a control takes the keyboard focus.
enum class Focus {
    Never,
    ByClick,  // a display: a click selects in it, Tab passes by
    ByTab,    // a tab stop, and a click focuses it too
};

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
inline constexpr FontDesign HeadingFont{WindowFont.face, WindowFont.fallbacks, WindowFont.pixelSize, 700};
inline constexpr FontDesign ResultFont{"Arial", "Liberation Sans, Arimo, Helvetica", 19, 400};

// The face, then each of its fallbacks, in the design's order.
std::vector<std::string_view> FacesOf(const FontDesign& font);

constexpr const FontDesign& Font(FontRole role) {
    return role == FontRole::Heading ? HeadingFont : role == FontRole::Result ? ResultFont : WindowFont;
}

struct ControlDesign {
    ControlId id;
    std::string_view name;
    ControlKind kind;
    Rect place;                       // twips, from the client area's top-left corner
    std::string_view text;            // caption or initial text; empty for none
    std::string_view toolTip;         // empty for none
    std::string_view accessibleName;  // where the control's text does not name it
    FontRole font;
    std::string_view labels;  // the control a label names for screen readers
    Focus focus;
    bool checked;  // a check box's state at the start
};

// Every control, in reading order.
inline constexpr std::array<ControlDesign, 17> Controls{{
    {ControlId::lblX0,
     "lblX(0)",
     ControlKind::Label,
     {120, 120, 2055, 255},
     "Länge des Rohlings",
     "",
     "",
     FontRole::Heading,
     "",
     Focus::Never,
     false},
    {ControlId::txtCDSize,
     "txtCDSize",
     ControlKind::TextField,
     {120, 360, 615, 285},
     "80:00",
     "Kapazität des Rohlings in Minuten:Sekunden",
     "Länge des Rohlings in Minuten:Sekunden",
     FontRole::Window,
     "",
     Focus::ByClick,
     false},
    {ControlId::scrCDSize,
     "scrCDSize",
     ControlKind::ScrollBar,
     {720, 345, 1815, 305},
     "",
     "",
     "Länge des Rohlings in Sekunden",
     FontRole::Window,
     "",
     Focus::ByTab,
     false},
    {ControlId::lblX1,
     "lblX(1)",
     ControlKind::Label,
     {120, 720, 2295, 255},
     "Länge des MPEG-Streams",
     "",
     "",
     FontRole::Heading,
     "",
     Focus::Never,
     false},
    {ControlId::txtMPGSize,
     "txtMPGSize",
     ControlKind::TextField,
     {120, 960, 615, 285},
     "60:00",
     "Länge des MPEG-Streams in Minuten:Sekunden",
     "Länge des MPEG-Streams in Minuten:Sekunden",
     FontRole::Window,
     "",
     Focus::ByClick,
     false},
    {ControlId::lblX4,
     "lblX(4)", ControlKind::Label, {750, 1005, 615, 255}, "mm:ss", "", "", FontRole::Window, "",
     Focus::Never,
     false},
    {ControlId::txtMPEGSizeinSec,
     "txtMPEGSizeinSec",
     ControlKind::TextField,
     {1440, 960, 615, 285},
     "3600",
     "Länge des MPEG-Streams in Sekunden",
     "Länge des MPEG-Streams in Sekunden",
     FontRole::Window,
     "",
     Focus::ByClick,
     false},
    {ControlId::lblX5,
     "lblX(5)", ControlKind::Label, {2070, 1005, 375, 255}, "ssss", "", "", FontRole::Window, "",
     Focus::Never,
     false},
    {ControlId::scrMPGSize,
     "scrMPGSize",
     ControlKind::ScrollBar,
     {120, 1290, 2415, 305},
     "",
     "",
     "Länge des MPEG-Streams in Sekunden",
     FontRole::Window,
     "",
     Focus::ByTab,
     false},
    {ControlId::lblX2,
     "lblX(2)",
     ControlKind::Label,
     {120, 1680, 1815, 255},
     "Verwendete Streams",
     "",
     "",
     FontRole::Heading,
     "",
     Focus::Never,
     false},
    {ControlId::cbStream1,
     "cbStream(1)",
     ControlKind::CheckBox,
     {120, 1920, 975, 255},
     "Audio 1",
     "Erste S-VCD Audio-Spur",
     "",
     FontRole::Window,
     "",
     Focus::ByTab,
     true},
    {ControlId::cbStream2,
     "cbStream(2)",
     ControlKind::CheckBox,
     {1200, 1920, 975, 255},
     "Audio 2",
     "Zweite S-VCD Audio-Spur",
     "",
     FontRole::Window,
     "",
     Focus::ByTab,
     true},
    {ControlId::Image1,
     "Image1",
     ControlKind::Picture,
     {120, 2280, 480, 1455},
     "",
     "Vom MPEG-Stream zur Super Video CD",
     "",
     FontRole::Window,
     "",
     Focus::Never,
     false},
    {ControlId::lblX3,
     "lblX(3)",
     ControlKind::Label,
     {720, 2280, 1455, 255},
     "Bitrate Audio",
     "",
     "",
     FontRole::Heading,
     "cbAudioBR",
     Focus::Never,
     false},
    {ControlId::cbAudioBR,
     "cbAudioBR",
     ControlKind::List,
     {720, 2520, 1575, 315},
     "",
     "Bitrate der einzelnen Audio-Spuren",
     "Bitrate Audio",
     FontRole::Window,
     "",
     Focus::ByTab,
     false},
    {ControlId::lblX6,
     "lblX(6)", ControlKind::Label, {720, 3090, 1575, 255}, "Bitrate Video", "", "", FontRole::Heading, "",
     Focus::Never,
     false},
    {ControlId::lblResult,
     "lblResult",
     ControlKind::Result,
     {720, 3360, 1815, 375},
     "0 Kbit/S",
     "Video-Bitrate zum Füllen des Rohlings",
     "",
     FontRole::Result,
     "",
     Focus::Never,
     false},
}};

constexpr const ControlDesign& Control(ControlId id) {
    return Controls[static_cast<std::size_t>(id)];
}

// The table is in the enumeration's order, and every label names a control.
constexpr bool DescriptionIsWhole() {
    for (std::size_t index = 0; index < Controls.size(); ++index) {
        if (static_cast<std::size_t>(Controls[index].id) != index) {
            return false;
        }
        bool named = Controls[index].labels.empty();
        for (const ControlDesign& other : Controls) {
            named = named || other.name == Controls[index].labels;
        }
        if (!named) {
            return false;
        }
    }
    return true;
}
static_assert(DescriptionIsWhole());

// The controls that take the keyboard focus, in the order Tab moves through
// them. Tab stops at those that take it `ByTab`; it moves on from the others,
// which take it by a click, as if they were stops.
inline constexpr std::array<ControlId, 8> TabOrder{
    ControlId::txtCDSize,   ControlId::scrCDSize,  ControlId::cbStream1, ControlId::cbStream2,
    ControlId::txtMPGSize,  ControlId::scrMPGSize, ControlId::cbAudioBR, ControlId::txtMPEGSizeinSec};

// The tab stop that Tab (or Shift+Tab, `backwards`) moves to from `from`;
// `from` itself where it is the last (or first) one: the focus then leaves
// the window.
ControlId NextTabStop(ControlId from, bool backwards);

struct ScrollBarDesign {
    ControlId id;
    std::int16_t minimum, maximum, arrowStep, trackStep, initialValue;
    // The fields it drives: the value as minutes and seconds, and where
    // there is one, as seconds alone.
    ControlId minSecField;
    std::optional<ControlId> secondsField;
};
inline constexpr ScrollBarDesign CdSizeBar{
    ControlId::scrCDSize, CdSecondsRange.minimum, CdSecondsRange.maximum, 1, 60, 4800, ControlId::txtCDSize,
    std::nullopt};
inline constexpr ScrollBarDesign MpgSizeBar{
    ControlId::scrMPGSize, MpgSecondsRange.minimum, MpgSecondsRange.maximum, 1, 30, 3600,
    ControlId::txtMPGSize, ControlId::txtMPEGSizeinSec};
inline constexpr std::array<const ScrollBarDesign*, 2> ScrollBars{&CdSizeBar, &MpgSizeBar};

// The scroll bar of this id; an id of no scroll bar is a fault of the caller,
// which a constant expression refuses to compile.
constexpr const ScrollBarDesign& ScrollBar(ControlId id) {
    for (const ScrollBarDesign* bar : ScrollBars) {
        if (bar->id == id) {
            return *bar;
        }
    }
    throw "not a scroll bar";
}

// The list's entry that the load step selects: "128 KBit/S".
inline constexpr int StartRateIndex = 1;

// Screen readers hear the ceiling in words: the result's description, and
// what is said of a new result.
std::string_view ResultDescription(const BitrateResult& result);
std::string ResultAnnouncement(const BitrateResult& result);

// The design tells the ceiling by its red alone, which a contrast theme
// replaces and not every eye tells from black: the ceiling is also bold (the
// design's bold, as its headings have it), and its tool-tip says why it is
// red. Otherwise the result font's weight and the design's tool-tip.
int ResultWeight(const BitrateResult& result);
std::string_view ResultToolTip(const BitrateResult& result);

}  // namespace ovinta::design
