// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace ovinta {

// A frame one pixel wide inside `place`, in whole pixels at any scale: the
// edge by which a part stands out of its ground.
inline void DrawFrame(QPainter& painter, const QRect& place, const QColor& colour) {
    painter.fillRect(place.left(), place.top(), place.width(), 1, colour);
    painter.fillRect(place.left(), place.bottom(), place.width(), 1, colour);
    painter.fillRect(place.left(), place.top(), 1, place.height(), colour);
    painter.fillRect(place.right(), place.top(), 1, place.height(), colour);
}

}  // namespace ovinta
