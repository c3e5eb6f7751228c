// SPDX-License-Identifier: MIT
// Compares two pictures of the window, taken on two releases: the same
// size, and every pixel of either within a pixel of one of like colour in
// the other. FreeType's grey levels at a glyph's edge differ between
// releases by up to 34 of 255 (measured); a control moved by two pixels or
// a changed colour differs by far more. The scroll bars are Qt's Fusion
// style's own drawing, whose borders Qt 6.8 draws otherwise than 6.4 (44
// pixels apart, measured): there a fiftieth of their area may be apart, far
// less than a missing arrow or thumb; their places are the window tests'.
//   compare_window_pictures ONE.png OTHER.png
#include "window_design.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ColourTolerance = 48;

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Whether a pixel of `other` within one pixel of (x, y) has about the colour of `one` there.
bool HasALikePixelNear(const QImage& one, const QImage& other, int x, int y) {
    const QRgb colour = one.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (other.valid(x + dx, y + dy) && ChannelDistance(colour, other.pixel(x + dx, y + dy)) <= ColourTolerance)
                return true;
        }
    }
    return false;
}

bool InAScrollBar(int x, int y) {
    using namespace ovinta::design;
    return std::any_of(Controls.begin(), Controls.end(), [&](const ControlDesign& control) {
        const Rect place = ToPixels(control.place);
        return control.kind == ControlKind::ScrollBar && x >= place.left && x < place.left + place.width &&
               y >= place.top && y < place.top + place.height;
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare_window_pictures ONE.png OTHER.png\n");
        return 2;
    }
    const QImage one(QString::fromLocal8Bit(argv[1]));
    const QImage other(QString::fromLocal8Bit(argv[2]));
    if (one.isNull() || other.isNull() || one.size() != other.size()) {
        std::printf("  the pictures differ in size: %dx%d and %dx%d\n", one.width(), one.height(), other.width(),
                    other.height());
        return 1;
    }
    int apart = 0, apartInScrollBars = 0, differing = 0, scrollBarArea = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            scrollBarArea += InAScrollBar(x, y);
            if (one.pixel(x, y) != other.pixel(x, y))
                ++differing;
            if (HasALikePixelNear(one, other, x, y) && HasALikePixelNear(other, one, x, y))
                continue;
            if (InAScrollBar(x, y))
                ++apartInScrollBars;
            else
                ++apart;
        }
    }
    const int apartAllowedInScrollBars = scrollBarArea / 50;
    std::printf("  %dx%d on both, %d pixels differ; %d further than a pixel from a like one outside the scroll "
                "bars, %d in them, where %d may be (Qt's Fusion style draws them)\n",
                one.width(), one.height(), differing, apart, apartInScrollBars, apartAllowedInScrollBars);
    return apart == 0 && apartInScrollBars <= apartAllowedInScrollBars ? 0 : 1;
}
