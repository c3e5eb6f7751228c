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

// Large text, such as the result, is legible from this ratio on.
inline constexpr double LargeTextContrast = 3.0;

// `wanted` itself where it reaches `LargeTextContrast` against `background`;
// otherwise the colour nearest to it, mixed toward white or toward black,
// that does. So a colour keeps its hue as far as legibility allows.
Rgb ReadableColour(Rgb wanted, Rgb background);

// The result's two colours on a given background: the design's black and red
// wherever they are legible, as on every light button face. On a dark one the
// plain result turns white, the opposite of black, rather than a grey that
// only just passes; the ceiling a lighter red, so it still looks unlike the
// plain result.
struct ResultColours {
    Rgb normal;
    Rgb overLimit;
};
ResultColours ResultColoursOn(Rgb background);

}  // namespace ovinta
