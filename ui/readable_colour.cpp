// SPDX-License-Identifier: MIT
#include "readable_colour.h"

#include <algorithm>
#include <cmath>

namespace ovinta {

namespace {

// Undoes the sRGB transfer curve, turning 0 to 255 into linear light from 0 to 1; the weights in
// `RelativeLuminance` hold only for linear values.
double Linear(int component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

QColor Mix(const QColor& from, const QColor& to, int step, int steps) {
    // Multiplying before dividing keeps the integer steps exact at both ends: step 0 gives `a`,
    // step `steps` gives `b`.
    const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Ordering the two luminances makes the argument order irrelevant.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableColour(const QColor& wanted, const QColor& background) {
    // One of white and black always reaches the ratio, so the walk ends there
    // at the latest.
    constexpr int Steps = 255;
    // Step 0 tries `wanted` unmixed. Both directions are tried at each step, so the smallest
    // change wins, and white wins a tie.
    for (int step = 0; step <= Steps; ++step) {
        for (const QColor& toward : {QColor(Qt::white), QColor(Qt::black)}) {
            const QColor candidate = Mix(wanted, toward, step, Steps);
            if (ContrastRatio(candidate, background) >= LargeTextContrast) {
                return candidate;
            }
        }
    }
    return wanted;  // not reached
}

ResultColours ResultColoursOn(const QColor& background) {
    const QColor black(0, 0, 0);
    // Black reaches 3.0 once the background's luminance is at least 0.1, as (0.1 + 0.05) / 0.05 =
    // 3; below that, white has at least 1.05 / 0.15 = 7.
    const QColor normal =
        ContrastRatio(black, background) >= LargeTextContrast ? black : QColor(255, 255, 255);
    return {normal, ReadableColour(QColor(255, 0, 0), background)};
}

}  // namespace ovinta
