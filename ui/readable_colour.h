// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace ovinta {

// WCAG 2's contrast ratio of two opaque colours, from 1 (the same) to 21
// (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// Large text, such as the result, is legible from this ratio on.
inline constexpr double LargeTextContrast = 3.0;

// `wanted` itself where it reaches `LargeTextContrast` against `background`;
// otherwise the colour nearest to it, mixed toward white or toward black,
// that does. So a colour keeps its hue as far as legibility allows.
QColor ReadableColour(const QColor& wanted, const QColor& background);

// The result's two colours on a given background: the design's black and red
// (255, 0, 0) wherever they are legible, as on every light button face. On a
// dark one the plain result turns white, the opposite of black, rather than a
// grey that only just passes; the ceiling a lighter red, so it still looks
// unlike the plain result.
struct ResultColours {
    QColor normal;
    QColor overLimit;
};
ResultColours ResultColoursOn(const QColor& background);

}  // namespace ovinta
