// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace ovinta {

// A compact disc: silver with a black outline, two opposite rainbow wedges and
// a clear centre hole. Small sizes keep to a 16-colour palette without
// antialiasing, as a classic icon does; larger ones are drawn smoothly.
QPixmap CompactDiscPixmap(int size, qreal devicePixelRatio = 1.0);
// The same as an image, which needs no running application.
QImage CompactDiscImage(int size, qreal devicePixelRatio = 1.0);

// The window and program icon at 16, 32 and the larger sizes that docks and
// high-density screens pick.
QIcon CompactDiscIcon();

// The 32 x 97 decoration of the window's lower left: a film strip running
// into a disc.
QPixmap StreamPicture(qreal devicePixelRatio = 1.0);
// The same as an image, which needs no running application.
QImage StreamImage(qreal devicePixelRatio = 1.0);

}  // namespace ovinta
