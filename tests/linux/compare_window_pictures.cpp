// SPDX-License-Identifier: MIT
// Compares two pictures of the window, taken on two releases: the same
// size, and every pixel of either within a pixel of one of like colour in
// the other. FreeType's grey levels at a glyph's edge differ between
// releases by up to 34 of 255 (measured); a control moved by two pixels or
// a changed colour differs by far more. The scroll bars are Qt's Fusion
// style's own drawing, whose borders Qt 6.8 draws up to two pixels otherwise
// than 6.4 (measured): there a like pixel may lie two pixels away; a missing
// arrow or thumb is still far from any.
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

// Whether a pixel of `other` within `reach` pixels of (x, y) has about the colour of `one` there.
bool HasALikePixelNear(const QImage& one, const QImage& other, int x, int y, int reach) {
    const QRgb colour = one.pixel(x, y);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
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
    int apart = 0, apartInScrollBars = 0, differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                ++differing;
            const bool inAScrollBar = InAScrollBar(x, y);
            const int reach = inAScrollBar ? 2 : 1;
            if (HasALikePixelNear(one, other, x, y, reach) && HasALikePixelNear(other, one, x, y, reach))
                continue;
            ++(inAScrollBar ? apartInScrollBars : apart);
        }
    }
    std::printf("  %dx%d on both, %d pixels differ; %d further than a pixel from a like one outside the scroll "
                "bars, %d further than two in them (Qt's Fusion style draws them)\n",
                one.width(), one.height(), differing, apart, apartInScrollBars);
    return apart == 0 && apartInScrollBars == 0 ? 0 : 1;
}
