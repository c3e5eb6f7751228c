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

// The parts that identify a control or its state (a scroll bar's arrow and
// thumb, a check box's box and mark, a list's box or arrow) are told apart
// from their ground from this ratio on: WCAG's 1.4.11.
inline constexpr double NonTextContrast = 3.0;

// A sunken box's shadow edge is seen against the face from this ratio on.
inline constexpr double VisibleEdgeContrast = 1.5;

// `wanted` itself where it reaches `ratio` against `background`; otherwise
// the first colour on the way from it to `StrongestInkOn(background)` that
// does: darker on a light background, lighter on a dark one. So a colour
// keeps its hue as far as the ratio allows, and the way ends at black or
// white at the latest, which reach 4.58:1 on any background.
Rgb ColourReaching(Rgb wanted, Rgb background, double ratio);

// A sunken box's shadow edge (above and to its left) on `face`: `wanted`,
// the scheme's own dark edge, where it is darker than the face and seen on
// it (`VisibleEdgeContrast`); otherwise the first colour on the way from it
// to black that is. Never lighter than the face, so the box never looks
// raised, unless no colour darker than the face is seen on it: on a face
// nearly black (black reaches 1.5:1 from a grey of 44 up) `wanted` where it
// is seen there, as a contrast theme's white edge on black, else the
// dimmest edge seen there, the face lightened toward white, so that a light
// edge can still be lighter and the box keeps its outline.
Rgb SunkenShadow(Rgb wanted, Rgb face);

// WCAG 2's relative luminance: 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);

// `ColourReaching` normal text's ratio: legible text.
Rgb ReadableColour(Rgb wanted, Rgb background);

// A scheme's text colour where it reads at 4.5:1 on `ground`, else black or
// white, whichever contrasts more. WebKitGTK's dark scheme gives white
// button text but keeps its light grey button face (192): 1.8:1.
Rgb LegibleText(Rgb text, Rgb ground);

// CIELAB's chroma (C*ab, D65 white) of a colour: 0 for a grey, 104.6 for
// the design's red.
double Chroma(Rgb colour);

// From this chroma on, a red still looks red beside black and white text; a
// paler one passes for the plain result.
inline constexpr double RecognisableChroma = 40;

// The result's colours: the plain result black or white on the window's
// button face, whichever contrasts more; the ceiling the design's red where
// it is legible on its ground (only on the darkest: on white it reaches
// 4:1), elsewhere the nearest darker or lighter red that is.
struct ResultColours {
    Rgb normal;
    Rgb overLimit;
    Rgb face;            // the window's button face, the plain result's ground
    Rgb ceilingGround;   // the ceiling's: the face, or the scheme's field colour
    constexpr Rgb Ink(bool ceiling) const { return ceiling ? overLimit : normal; }
    constexpr Rgb Ground(bool ceiling) const { return ceiling ? ceilingGround : face; }
};
// Both on one ground.
ResultColours ResultColoursOn(Rgb ground);

// The ceiling on the button face, as designed, where a legible red is still
// a recognisable one there; else on the scheme's field colour, the ground of
// a sunken display, where it is. On a mid grey (Chromium's dark button face)
// a red light enough to read is a pale pink. The plain result always reads
// on the face and stays there, so the window's first frame is the program's.
ResultColours ResultColoursFor(Rgb buttonFace, Rgb field);

}  // namespace ovinta
