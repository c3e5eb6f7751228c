// SPDX-License-Identifier: MIT
#include "colour_contrast.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

namespace ovinta {

void PrintTo(Rgb colour, std::ostream* out) {
    *out << '(' << colour.red << ", " << colour.green << ", " << colour.blue << ')';
}

namespace {

constexpr Rgb White{255, 255, 255};

Rgb Grey(int level) {
    return {level, level, level};
}

// The ceiling's colour is red, the design's or one darkened toward black
// (on a light `ground`) or lightened toward white (on a dark one): its green
// and blue stay equal and below its red, and a colour one channel step
// nearer the design's red falls short of the ratio.
void ExpectNearestLegibleRed(Rgb ceiling, Rgb ground, bool lightGround) {
    EXPECT_GE(ContrastRatio(ceiling, ground), NormalTextContrast);
    EXPECT_EQ(ceiling.green, ceiling.blue);
    EXPECT_GT(ceiling.red, ceiling.green);
    if (ceiling == CeilingRed) {
        return;
    }
    EXPECT_EQ(lightGround ? ceiling.green : ceiling.red, lightGround ? 0 : 255);
    const Rgb nearer = lightGround ? Rgb{ceiling.red + 1, 0, 0} : Rgb{255, ceiling.green - 1, ceiling.blue - 1};
    EXPECT_LT(ContrastRatio(nearer, ground), NormalTextContrast);
}

// The grounds the result meets: light button faces darken the red a little,
// dark ones turn the plain result white and the red lighter; only a black
// ground keeps the design's red.
TEST(ColourContrast, EachSchemesGroundGetsALegibleResultAndCeiling) {
    struct Row {
        const char* scheme;
        Rgb ground;
        bool dark;
    };
    const Row rows[] = {
        {"Qt Fusion, Windows", {240, 240, 240}, false},
        {"Chromium", {239, 239, 239}, false},
        {"Firefox", {233, 233, 237}, false},
        {"WebKitGTK", {192, 192, 192}, false},
        {"Windows classic", {212, 208, 200}, false},
        {"high contrast white", White, false},
        {"qt6ct darker", {66, 66, 69}, true},
        {"Breeze Dark", {49, 54, 59}, true},
        {"Chromium dark", {107, 107, 107}, true},
        {"high contrast black", ResultBlack, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scheme);
        const ResultColours colours = ResultColoursOn(row.ground);
        std::printf("%-20s ground (%3d, %3d, %3d): result (%3d, %3d, %3d) %5.2f:1, ceiling (%3d, %3d, %3d) %.2f:1\n",
                    row.scheme, row.ground.red, row.ground.green, row.ground.blue, colours.normal.red,
                    colours.normal.green, colours.normal.blue, ContrastRatio(colours.normal, row.ground),
                    colours.overLimit.red, colours.overLimit.green, colours.overLimit.blue,
                    ContrastRatio(colours.overLimit, row.ground));
        EXPECT_EQ(colours.normal, row.dark ? White : ResultBlack);
        ExpectNearestLegibleRed(colours.overLimit, row.ground, !row.dark);
        EXPECT_EQ(colours.overLimit == CeilingRed, row.ground == ResultBlack);
    }
}

// On every grey, the darkest to the lightest, both colours reach the ratio;
// the plain one is the better of black and white, and the ceiling is still
// a red, never the plain result's colour. The design's red stays on the
// greys where it is legible itself, and only there.
TEST(ColourContrast, EveryGreyGetsALegibleResultAndARedCeiling) {
    int greysKeepingTheDesignsRed = 0;
    for (int level = 0; level <= 255; ++level) {
        SCOPED_TRACE(level);
        const Rgb ground = Grey(level);
        const ResultColours colours = ResultColoursOn(ground);
        const double black = ContrastRatio(ResultBlack, ground);
        const double white = ContrastRatio(White, ground);
        EXPECT_EQ(colours.normal, black >= white ? ResultBlack : White);
        EXPECT_GE(ContrastRatio(colours.normal, ground), NormalTextContrast);
        ExpectNearestLegibleRed(colours.overLimit, ground, black >= white);
        const bool designsRedLegible = ContrastRatio(CeilingRed, ground) >= NormalTextContrast;
        EXPECT_EQ(colours.overLimit == CeilingRed, designsRedLegible);
        greysKeepingTheDesignsRed += designsRedLegible;
    }
    // (0, 0, 0) to (22, 22, 22); no light grey, since red on white is 4:1.
    EXPECT_EQ(greysKeepingTheDesignsRed, 23);
}

// A scheme's text colour stays where it reads on its ground, and turns black
// or white only where it does not.
TEST(ColourContrast, ASchemesTextIsKeptWhereItIsLegible) {
    struct Row {
        const char* scheme;
        Rgb text, ground, shown;
    };
    const Row rows[] = {
        {"Chromium dark", White, Grey(107), White},
        {"Firefox dark", {251, 251, 254}, {43, 42, 51}, {251, 251, 254}},
        {"qt6ct darker", Grey(210), {66, 66, 69}, Grey(210)},
        {"WebKitGTK dark", White, Grey(192), ResultBlack},
        {"a dark text on a dark ground", Grey(60), Grey(30), White},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LegibleText(row.text, row.ground), row.shown) << row.scheme;
    }
}

TEST(ColourContrast, ChromaIsCielabsAndZeroForEveryGrey) {
    EXPECT_NEAR(Chroma(CeilingRed), 104.55, 0.01);
    EXPECT_NEAR(Chroma({0, 0, 255}), 133.81, 0.01);
    EXPECT_NEAR(Chroma({0, 255, 0}), 119.78, 0.01);
    for (int level = 0; level <= 255; level += 15) {
        EXPECT_NEAR(Chroma(Grey(level)), 0, 0.01) << level;
    }
}

// Each engine's and desktop's button face and field colour, light and dark
// (measured in Chromium, Firefox ESR and WebKitGTK; Windows' contrast themes
// as Microsoft documents them): the ceiling is a red that reads at 4.5:1 and
// still looks red, on the button face where such a red exists there, and
// else on the field. Only Chromium's dark grey of 107 needs the field. The
// plain result stays on the face.
TEST(ColourContrast, TheCeilingIsARecognisableRedOnEachSchemesGround) {
    struct Row {
        const char* scheme;
        Rgb buttonFace, field;
        bool onField;
    };
    const Row rows[] = {
        {"Chromium", Grey(239), White, false},
        {"Chromium dark", Grey(107), Grey(59), true},
        {"Firefox", {233, 233, 237}, White, false},
        {"Firefox dark", {43, 42, 51}, {43, 42, 51}, false},
        {"WebKitGTK", Grey(192), White, false},
        {"WebKitGTK dark", Grey(192), Grey(45), false},
        {"Qt Fusion", Grey(240), White, false},
        {"qt6ct darker", {66, 66, 69}, {48, 48, 50}, false},
        {"Breeze Dark", {49, 54, 59}, {35, 38, 41}, false},
        {"Windows Aquatic", {32, 32, 32}, {32, 32, 32}, false},
        {"Windows Desert", {255, 250, 239}, {255, 250, 239}, false},
        {"Windows Dusk", {45, 50, 54}, {45, 50, 54}, false},
        {"Windows Night sky", ResultBlack, ResultBlack, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scheme);
        const ResultColours colours = ResultColoursFor(row.buttonFace, row.field);
        const Rgb ground = colours.Ground(true);
        std::printf("%-18s ground (%3d, %3d, %3d): ceiling (%3d, %3d, %3d) %.2f:1, chroma %.0f\n", row.scheme,
                    ground.red, ground.green, ground.blue, colours.overLimit.red, colours.overLimit.green,
                    colours.overLimit.blue, ContrastRatio(colours.overLimit, ground), Chroma(colours.overLimit));
        EXPECT_EQ(ground, row.onField ? row.field : row.buttonFace);
        EXPECT_EQ(colours.Ground(false), row.buttonFace);
        EXPECT_GE(ContrastRatio(colours.Ink(true), ground), NormalTextContrast);
        EXPECT_GE(ContrastRatio(colours.Ink(false), row.buttonFace), NormalTextContrast);
        EXPECT_GE(Chroma(colours.Ink(true)), RecognisableChroma);
    }
    // Where neither ground carries a recognisable red, the design's ground stays.
    EXPECT_EQ(ResultColoursFor(Grey(107), Grey(120)).Ground(true), Grey(107));
}

// Away from the greys the way still ends at a colour that reaches the
// ratio, text's or a control part's, the strongest ink at worst, for any
// wanted colour; a colour that reaches it already stays.
TEST(ColourContrast, AnyColourOnAnyGroundReachesEachRatio) {
    constexpr int Stride = 17;  // 0, 17, ... 255 in each channel
    for (int r = 0; r <= 255; r += Stride) {
        for (int g = 0; g <= 255; g += Stride) {
            for (int b = 0; b <= 255; b += Stride) {
                const Rgb ground{r, g, b};
                SCOPED_TRACE(testing::PrintToString(ground));
                const Rgb ink = StrongestInkOn(ground);
                EXPECT_GE(ContrastRatio(ink, ground), 4.58);
                for (const Rgb wanted : {CeilingRed, Rgb{0, 128, 255}, ground}) {
                    EXPECT_EQ(ReadableColour(wanted, ground), ColourReaching(wanted, ground, NormalTextContrast));
                    for (const double ratio : {NormalTextContrast, NonTextContrast, VisibleEdgeContrast}) {
                        const Rgb reaching = ColourReaching(wanted, ground, ratio);
                        EXPECT_GE(ContrastRatio(reaching, ground), ratio);
                        if (ContrastRatio(wanted, ground) >= ratio) {
                            EXPECT_EQ(reaching, wanted);
                        }
                    }
                }
            }
        }
    }
}

// A sunken box's shadow on each scheme's face: the scheme's own dark edge
// where it is darker and seen, else the nearest darker colour that is, on
// dark faces too; only a face nearly black gets a lighter edge, the dimmest
// seen there.
TEST(ColourContrast, ASunkenBoxsShadowIsDarkerThanItsFaceWhereADarkerOneIsSeen) {
    struct Row {
        const char* scheme;
        Rgb face, dark;
        bool ownKept;
    };
    const Row rows[] = {
        {"Qt Fusion", {240, 240, 240}, {160, 160, 160}, true},
        {"Chromium's border", {239, 239, 239}, {118, 118, 118}, true},
        {"a faint border on a light face", {239, 239, 239}, {220, 220, 220}, false},
        {"WebKitGTK's white border", {192, 192, 192}, White, false},
        {"Chromium dark's lighter border", {107, 107, 107}, {140, 140, 140}, false},
        {"a faint border on a dark face", {66, 66, 69}, {72, 72, 76}, false},
        {"Breeze Dark", {49, 54, 59}, {30, 33, 36}, false},
        {"high contrast white", White, ResultBlack, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scheme);
        const Rgb shadow = SunkenShadow(row.dark, row.face);
        EXPECT_GE(ContrastRatio(shadow, row.face), VisibleEdgeContrast);
        EXPECT_LT(RelativeLuminance(shadow), RelativeLuminance(row.face));
        EXPECT_EQ(shadow == row.dark, row.ownKept);
    }
    // On black nothing darker is seen: a contrast theme's white edge stays.
    EXPECT_EQ(SunkenShadow(White, ResultBlack), White);
    EXPECT_EQ(SunkenShadow(ResultBlack, ResultBlack), ColourReaching(ResultBlack, ResultBlack, VisibleEdgeContrast));
    // Every grey as the face, the scheme's dark edge the face itself (none
    // seen) or white (on the wrong side): darker and seen from a grey of 44
    // on, and one step nearer the face not seen; below, lighter and seen.
    for (int level = 0; level <= 255; ++level) {
        SCOPED_TRACE(level);
        const Rgb face = Grey(level);
        for (const Rgb dark : {face, White}) {
            const Rgb shadow = SunkenShadow(dark, face);
            EXPECT_GE(ContrastRatio(shadow, face), VisibleEdgeContrast);
            EXPECT_EQ(RelativeLuminance(shadow) < RelativeLuminance(face), level >= 44);
            if (level >= 44 && shadow != ResultBlack && dark == face) {
                EXPECT_LT(ContrastRatio(Grey(shadow.red + 1), face), VisibleEdgeContrast);
            }
        }
    }
}

}  // namespace
}  // namespace ovinta
