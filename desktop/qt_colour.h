// SPDX-License-Identifier: MIT
#pragma once

#include "colour_contrast.h"

#include <QColor>

namespace ovinta {

// Carries QColor values into the model's contrast functions and back, so that painting code can
// share its colour rule; alpha is dropped on the way in and returns as opaque.
inline Rgb ToRgb(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}
inline QColor ToQColor(Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

inline double ContrastRatio(const QColor& first, const QColor& second) {
    return ContrastRatio(ToRgb(first), ToRgb(second));
}

inline QColor ColourReaching(const QColor& wanted, const QColor& ground, double ratio) {
    return ToQColor(ColourReaching(ToRgb(wanted), ToRgb(ground), ratio));
}

}  // namespace ovinta
