// SPDX-License-Identifier: MIT
#include "colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace ovinta {

namespace {

double Linear(int component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

Rgb Mix(Rgb from, Rgb to, int step, int steps) {
    const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

constexpr Rgb White{255, 255, 255};

}  // namespace

double ContrastRatio(Rgb first, Rgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb StrongestInkOn(Rgb background) {
    return ContrastRatio(ResultBlack, background) >= ContrastRatio(White, background) ? ResultBlack : White;
}

Rgb ReadableColour(Rgb wanted, Rgb background) {
    // One channel step at a time, so the first legible colour is the nearest.
    constexpr int Steps = 255;
    const Rgb ink = StrongestInkOn(background);
    for (int step = 0; step < Steps; ++step) {
        const Rgb candidate = Mix(wanted, ink, step, Steps);
        if (ContrastRatio(candidate, background) >= NormalTextContrast) {
            return candidate;
        }
    }
    return ink;
}

ResultColours ResultColoursOn(Rgb background) {
    return {StrongestInkOn(background), ReadableColour(CeilingRed, background)};
}

}  // namespace ovinta
