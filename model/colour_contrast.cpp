// SPDX-License-Identifier: MIT
#include "colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace ovinta {

namespace {

// Measures how strongly two colours contrast and searches for the nearest one that contrasts
// enough. Channels are linearised, weighted into a luminance and compared as a ratio; the searches
// walk from the wanted colour toward black or white and stop at the first candidate that passes.
// The result's colours come from these searches, with chroma deciding whether the red is still
// recognisable on its ground.
double Linear(int component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb Mix(Rgb from, Rgb to, int step, int steps) {
    // Multiplies before dividing, because step / steps alone would be 0 in whole numbers. The
    // division truncates toward zero: at step 1 of 255 toward 0, a channel of 255 becomes 254 and
    // one of 100 stays 100.
    const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

constexpr Rgb White{255, 255, 255};

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb first, Rgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The lighter goes on top, so the order of the arguments does not matter; black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb StrongestInkOn(Rgb background) {
    return ContrastRatio(ResultBlack, background) >= ContrastRatio(White, background) ? ResultBlack : White;
}

Rgb ColourReaching(Rgb wanted, Rgb background, double ratio) {
    // One channel step at a time, so the first colour that reaches it is the
    // nearest.
    constexpr int Steps = 255;
    const Rgb ink = StrongestInkOn(background);
    for (int step = 0; step < Steps; ++step) {
        const Rgb candidate = Mix(wanted, ink, step, Steps);
        if (ContrastRatio(candidate, background) >= ratio) {
            return candidate;
        }
    }
    // The last step would be the ink itself, so the loop leaves it out; it is returned even where
    // `ratio` is beyond its reach.
    return ink;
}

Rgb SunkenShadow(Rgb wanted, Rgb face) {
    const double faceLuminance = RelativeLuminance(face);
    const auto seenBelowTheFace = [&](Rgb colour) {
        return RelativeLuminance(colour) < faceLuminance &&
               ContrastRatio(colour, face) >= VisibleEdgeContrast;
    };
    // No colour is darker than black, so where black is not seen on the face, no darker edge can
    // be.
    if (!seenBelowTheFace(ResultBlack)) {
        // A contrast theme's own light edge on black stays as strong as it is.
        return ContrastRatio(wanted, face) >= VisibleEdgeContrast ? wanted
                                                                   : ColourReaching(face, face, VisibleEdgeContrast);
    }
    // One channel step at a time toward black, which is seen: the nearest.
    constexpr int Steps = 255;
    for (int step = 0; step < Steps; ++step) {
        const Rgb candidate = Mix(wanted, ResultBlack, step, Steps);
        if (seenBelowTheFace(candidate)) {
            return candidate;
        }
    }
    return ResultBlack;
}

Rgb ReadableColour(Rgb wanted, Rgb background) {
    return ColourReaching(wanted, background, NormalTextContrast);
}

Rgb LegibleText(Rgb text, Rgb ground) {
    return ContrastRatio(text, ground) >= NormalTextContrast ? text : StrongestInkOn(ground);
}

double Chroma(Rgb colour) {
    const double r = Linear(colour.red);
    const double g = Linear(colour.green);
    const double b = Linear(colour.blue);
    // sRGB to XYZ, each relative to D65's white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) {
        constexpr double Epsilon = 216.0 / 24389.0;
        constexpr double Kappa = 24389.0 / 27.0;
        return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16.0) / 116.0;
    };
    // For a grey, x, y and z are nearly equal, so both differences come out near 0.
    const double a = 500.0 * (f(x) - f(y));
    const double bStar = 200.0 * (f(y) - f(z));
    return std::hypot(a, bStar);
}

ResultColours ResultColoursOn(Rgb ground) {
    return {StrongestInkOn(ground), ReadableColour(CeilingRed, ground), ground, ground};
}

ResultColours ResultColoursFor(Rgb buttonFace, Rgb field) {
    ResultColours colours = ResultColoursOn(buttonFace);
    const Rgb onField = ReadableColour(CeilingRed, field);
    // Where the red is too pale on both grounds, the ceiling stays on the button face; moving it
    // would gain nothing.
    if (Chroma(colours.overLimit) < RecognisableChroma && Chroma(onField) >= RecognisableChroma) {
        colours.overLimit = onField;
        colours.ceilingGround = field;
    }
    return colours;
}

}  // namespace ovinta
