// SPDX-License-Identifier: MIT
#pragma once

#include "window_design.h"

#include <type_traits>

// The design as the tests expect it, written by hand and apart from the
// model's description, so that a wrong figure there fails a test. Without a
// toolkit: the window tests and the page's both read it.

// A rectangle in pixels at 96 dpi.
struct DesignRect {
    int left, top, width, height;
};

// The window's client area.
inline constexpr int DesignWindowWidth = 180;
inline constexpr int DesignWindowHeight = 263;

// Each control as the design places it, with its tool-tip ("" for none; the
// picture may have any).
struct DesignPlace {
    const char* name;
    DesignRect place;
    const char* toolTip;
};

inline constexpr DesignPlace DesignPlaces[] = {
    {"lblX(0)", {8, 8, 137, 17}, ""},
    {"txtCDSize", {8, 24, 41, 19}, "Kapazität des Rohlings in Minuten:Sekunden"},
    {"scrCDSize", {48, 23, 121, 20}, ""},
    {"lblX(1)", {8, 48, 153, 17}, ""},
    {"txtMPGSize", {8, 64, 41, 19}, "Länge des MPEG-Streams in Minuten:Sekunden"},
    {"lblX(4)", {50, 67, 41, 17}, ""},
    {"txtMPEGSizeinSec", {96, 64, 41, 19}, "Länge des MPEG-Streams in Sekunden"},
    {"lblX(5)", {138, 67, 25, 17}, ""},
    {"scrMPGSize", {8, 86, 161, 20}, ""},
    {"lblX(2)", {8, 112, 121, 17}, ""},
    {"cbStream(1)", {8, 128, 65, 17}, "Erste S-VCD Audio-Spur"},
    {"cbStream(2)", {80, 128, 65, 17}, "Zweite S-VCD Audio-Spur"},
    {"Image1", {8, 152, 32, 97}, nullptr},
    {"lblX(3)", {48, 152, 97, 17}, ""},
    {"cbAudioBR", {48, 168, 105, 21}, "Bitrate der einzelnen Audio-Spuren"},
    {"lblX(6)", {48, 206, 105, 17}, ""},
    {"lblResult", {48, 224, 121, 25}, "Video-Bitrate zum Füllen des Rohlings"},
};
// Compares the counts only. A misspelt name or a wrong place still compiles and shows up when a
// test looks the control up.
static_assert(std::extent_v<decltype(DesignPlaces)> == ovinta::design::Controls.size(),
              "a place for every control of the window");
