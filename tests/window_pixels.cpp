// SPDX-License-Identifier: MIT
#include "window_pixels.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>

// Measures pictures pixel by pixel, with the sum of the channel differences as the one yardstick.
// Commonest() and InkOf() count colours into a hash and take the most frequent as the ground,
// while InkBounds() is handed its ground. Alpha plays no part in the distance, yet it keeps
// colours apart in the count. Areas are not clipped to the image they are read from, so callers
// must pass ones that lie inside it.
int ColourDistance(QRgb first, QRgb second) {
    return std::abs(qRed(first) - qRed(second)) + std::abs(qGreen(first) - qGreen(second)) +
           std::abs(qBlue(first) - qBlue(second));
}

namespace {

QHash<QRgb, int> ColourCounts(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    // bottom() and right() are the last row and column inside a QRect, hence <=; an empty area
    // leaves the hash empty.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return counts;
}

QRgb CommonestOf(const QHash<QRgb, int>& counts) {
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // A QHash's order changes from run to run: of colours as common, the
        // lowest value, so that ties give the same ground every time.
        if (it.value() > most || (it.value() == most && it.key() < commonest)) {
            most = it.value();
            commonest = it.key();
        }
    }
    return commonest;
}

}  // namespace

QRgb Commonest(const QImage& image, const QRect& area) {
    return CommonestOf(ColourCounts(image, area));
}

Ink InkOf(const QImage& image) {
    const QHash<QRgb, int> counts = ColourCounts(image, image.rect());
    const QRgb ground = CommonestOf(counts);
    int farthest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        farthest = std::max(farthest, ColourDistance(it.key(), ground));
    }
    int ink = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Black on white gives a farthest of 765 and a limit of 382: grey 127 lies 384 from white
        // and counts, grey 128 lies 381 and does not. In a picture of one colour both sides are 0,
        // so there is no ink.
        ink += ColourDistance(it.key(), ground) > farthest / 2 ? it.value() : 0;
    }
    return {QColor(ground), ink};
}

QRect InkBounds(const QImage& image, const QRect& area, const QColor& ground, int threshold) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (ColourDistance(image.pixelColor(x, y).rgb(), ground.rgb()) > threshold) {
                // Uniting a null QRect with another gives the other, so the first pixel found
                // starts the box.
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

double MeanDistance(const QImage& part, const QRect& compared, const QImage& whole, QPoint at) {
    double sum = 0;
    int count = 0;
    for (int y = compared.top(); y <= compared.bottom(); ++y) {
        for (int x = compared.left(); x <= compared.right(); ++x) {
            const QPoint there = at + QPoint(x, y);
            if (whole.rect().contains(there)) {
                sum += ColourDistance(part.pixel(x, y), whole.pixel(there));
                ++count;
            }
        }
    }
    return count ? sum / count : 1e9;
}
