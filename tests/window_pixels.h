// SPDX-License-Identifier: MIT
#pragma once

// What the window's tests read off pixels: how far colours lie apart, the
// ground a picture is drawn on, its ink, and where a part of a picture is
// found in the whole.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

// The commonest colour of `image` inside `area`: the ground a part is drawn on.
QRgb Commonest(const QImage& image, const QRect& area);

// How far apart two colours are: the sum of their channels' differences, 0 to 765.
int ColourDistance(QRgb first, QRgb second);

// A picture of text or lines on a ground: the ground is the commonest colour,
// and ink every pixel farther from it than half the farthest one is, so that
// it counts the strokes whatever the two colours are.
struct Ink {
    QColor ground;
    int pixels;
};
Ink InkOf(const QImage& image);

// The box around every pixel of `image` inside `area` that lies farther than
// `threshold` (ColourDistance) from `ground`; empty where there is none.
QRect InkBounds(const QImage& image, const QRect& area, const QColor& ground, int threshold = 96);

// The mean ColourDistance between the pixels of `part` inside `compared` and
// those of `whole` that lie at `at` plus their place: how well `part` is
// found at `at`. Pixels beyond `whole` are left out; where none is left, a
// distance larger than any.
double MeanDistance(const QImage& part, const QRect& compared, const QImage& whole, QPoint at);
