/*
 * Draws the program's pictures in code, at the screen's own pixel density: a disc, alone or as an
 * icon, and a film strip that runs down into the same disc. Each starts as a transparent pixmap
 * measured in logical pixels. The disc is drawn from the painter's origin, so a caller moves the
 * origin first to place it.
 */
#include "artwork.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace ovinta {

namespace {

constexpr std::array<QRgb, 6> RainbowColours{
    qRgb(255, 0, 0),   qRgb(255, 255, 0), qRgb(0, 255, 0),
    qRgb(0, 255, 255), qRgb(0, 0, 255),   qRgb(255, 0, 255),
};
constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr QRgb LightSilver = qRgb(224, 224, 224);
constexpr QRgb Outline = qRgb(0, 0, 0);

// Draws the disc into the square (0, 0, size, size) of the painter.
void PaintDisc(QPainter& painter, qreal size, bool smooth) {
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    // Inset by half a pixel so that the one-pixel outline, centred on this edge, stays inside the
    // square: for size 32 the outline covers 0 to 32.
    const QRectF disc(0.5, 0.5, size - 1.0, size - 1.0);
    const QPointF centre = disc.center();
    // The lower bounds count in small icons: at size 16 the hole's radius would be 1.44 and
    // becomes 1.5, while the hub's is 3.2.
    const qreal hole = std::max<qreal>(1.5, size * 0.09);
    const qreal hub = std::max<qreal>(3.0, size * 0.2);

    QPainterPath ring;
    ring.addEllipse(disc);
    ring.addEllipse(centre, hole, hole);  // odd-even fill leaves the hole clear

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Silver));
    painter.drawPath(ring);

    // Two opposite wedges of reflection, each a fan of rainbow slices.
    const qreal sliceDegrees = 9.0;
    for (const qreal wedgeStart : {30.0, 210.0}) {
        for (std::size_t slice = 0; slice < RainbowColours.size(); ++slice) {
            QPainterPath wedge;
            wedge.moveTo(centre);
            wedge.arcTo(disc.adjusted(1, 1, -1, -1), wedgeStart + slice * sliceDegrees, sliceDegrees);
            wedge.closeSubpath();
            painter.setBrush(QColor(RainbowColours[slice]));
            // Each slice starts at the centre, so the hub is cut out of it; otherwise the colours
            // would fill the transparent hole.
            painter.drawPath(wedge.subtracted([&] {
                QPainterPath inner;
                inner.addEllipse(centre, hub, hub);
                return inner;
            }()));
        }
    }

    QPainterPath hubRing;
    hubRing.addEllipse(centre, hub, hub);
    hubRing.addEllipse(centre, hole, hole);
    painter.setBrush(QColor(LightSilver));
    painter.drawPath(hubRing);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(Outline), 1.0));
    painter.drawEllipse(disc);
    painter.drawEllipse(centre, hole, hole);
}

QPixmap BlankPixmap(QSize size, qreal devicePixelRatio) {
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap CompactDiscPixmap(int size, qreal devicePixelRatio) {
    QPixmap pixmap = BlankPixmap(QSize(size, size), devicePixelRatio);
    QPainter painter(&pixmap);
    // Smoothed only above 32 device pixels: size 32 keeps hard edges at ratio 1 but is smoothed at
    // 1.5, where it covers 48.
    PaintDisc(painter, size, size * devicePixelRatio > 32);
    return pixmap;
}

QIcon CompactDiscIcon() {
    QIcon icon;
    // 24 and 48 serve the 16 and 32 of a title bar at 150 %.
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        icon.addPixmap(CompactDiscPixmap(size));
    }
    return icon;
}

QPixmap StreamPicture(qreal devicePixelRatio) {
    // Image1's 480 by 1455 twips in the main window, at 15 to a pixel; change both together.
    constexpr int width = 32;
    constexpr int height = 97;
    QPixmap pixmap = BlankPixmap(QSize(width, height), devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, devicePixelRatio > 1.0);

    // A film strip: dark band with sprocket holes and three frames.
    const QRectF strip(4, 0, 24, 64);
    painter.fillRect(strip, QColor(48, 48, 48));
    for (int hole = 0; hole < 8; ++hole) {
        const qreal top = 2 + hole * 8;
        painter.fillRect(QRectF(5.5, top, 3, 4), QColor(230, 230, 230));
        painter.fillRect(QRectF(23.5, top, 3, 4), QColor(230, 230, 230));
    }
    const std::array<QColor, 3> frameColours{QColor(70, 130, 200), QColor(90, 170, 90), QColor(220, 160, 60)};
    for (std::size_t frame = 0; frame < frameColours.size(); ++frame) {
        painter.fillRect(QRectF(10, 2 + frame * 21, 12, 18), frameColours[frame]);
    }

    // ...ending on the disc it is burnt to.
    painter.translate(0, height - width - 1);
    // The origin now lies at 97 - 32 - 1 = 64, where the strip ends, so the disc fills rows 64 to
    // 95.
    PaintDisc(painter, width, true);
    return pixmap;
}

}  // namespace ovinta
