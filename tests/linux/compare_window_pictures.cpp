// SPDX-License-Identifier: MIT
// Compares two pictures of the window, taken on two releases: the same
// size, and every pixel of either within a pixel of one of like colour in
// the other. FreeType's grey levels at a glyph's edge differ between
// releases by up to 34 of 255 (measured); a control moved by two pixels or
// a changed colour differs by far more. The controls are the window's own
// style's drawing, the same on both.
//   compare_window_pictures ONE.png OTHER.png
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
    int apart = 0, differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                ++differing;
            if (!HasALikePixelNear(one, other, x, y, 1) || !HasALikePixelNear(other, one, x, y, 1))
                ++apart;
        }
    }
    std::printf("  %dx%d on both, %d pixels differ; %d further than a pixel from a like one\n", one.width(),
                one.height(), differing, apart);
    return apart == 0 ? 0 : 1;
}
