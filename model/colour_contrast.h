// SPDX-License-Identifier: MIT
#pragma once

namespace ovinta {

// An opaque colour's red, green and blue, from 0 to 255.
struct Rgb {
    int red, green, blue;
    constexpr bool operator==(const Rgb& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
    constexpr bool operator!=(const Rgb& other) const { return !(*this == other); }
};

// The design's two colours of the result.
inline constexpr Rgb ResultBlack{0, 0, 0};
inline constexpr Rgb CeilingRed{255, 0, 0};

// WCAG 2's contrast ratio of two opaque colours, from 1 (the same) to 21
// (black on white).
double ContrastRatio(Rgb first, Rgb second);

// Text of the result's size (19 pixels, regular) is legible from this ratio
// on: WCAG's 1.4.3 for text that is not large.
inline constexpr double NormalTextContrast = 4.5;

// Black or white, whichever contrasts more with `background`: never less
// than 4.58:1, whatever the background.
Rgb StrongestInkOn(Rgb background);

// `wanted` itself where it reaches `NormalTextContrast` against
// `background`; otherwise the first colour on the way from it to
// `StrongestInkOn(background)` that does: darker on a light background,
// lighter on a dark one. So a colour keeps its hue as far as legibility
// allows, and the way ends at a legible colour at the latest.
Rgb ReadableColour(Rgb wanted, Rgb background);

// The result's two colours on a given background: the plain result black
// or white, whichever contrasts more; the ceiling the design's red where it
// is legible (only on the darkest grounds: on white it reaches 4:1), elsewhere
// the nearest darker or lighter red that is, so it still looks unlike the
// plain result.
struct ResultColours {
    Rgb normal;
    Rgb overLimit;
};
ResultColours ResultColoursOn(Rgb background);

}  // namespace ovinta
