// SPDX-License-Identifier: MIT
#include "artwork.h"

#include <QIconEngine>
#include <QPainter>

#include <array>

namespace ovinta {

namespace {

constexpr std::array<QRgb, 6> RainbowColours{
    qRgb(255, 0, 0),   qRgb(255, 255, 0), qRgb(0, 255, 0),
    qRgb(0, 255, 255), qRgb(0, 0, 255),   qRgb(255, 0, 255),
};
constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr QRgb LightSilver = qRgb(224, 224, 224);
constexpr QRgb Outline = qRgb(0, 0, 0);

// Draws the disc into the square (0, 0, size, size) of the painter, whose
// device must start transparent there: the hole is cleared, not painted.
void PaintDisc(QPainter& painter, qreal size, bool smooth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    const QRectF disc(0.5, 0.5, size - 1.0, size - 1.0);
    const QPointF centre = disc.center();
    const qreal hole = std::max<qreal>(1.5, size * 0.09);
    const qreal hub = std::max<qreal>(3.0, size * 0.2);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Silver));
    painter.drawEllipse(disc);

    // Two opposite wedges of reflection, each a fan of rainbow slices; Qt
    // measures pie angles in sixteenths of a degree.
    const QRectF wedges = disc.adjusted(1, 1, -1, -1);
    constexpr int sliceAngle = 9 * 16;
    for (const int wedgeStart : {30 * 16, 210 * 16}) {
        for (std::size_t slice = 0; slice < RainbowColours.size(); ++slice) {
            painter.setBrush(QColor(RainbowColours[slice]));
            painter.drawPie(wedges, wedgeStart + static_cast<int>(slice) * sliceAngle, sliceAngle);
        }
    }

    painter.setBrush(QColor(LightSilver));
    painter.drawEllipse(centre, hub, hub);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(Outline), 1.0));
    painter.drawEllipse(disc);

    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, hole, hole);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(Outline), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, hole, hole);
    painter.restore();
}

// Paints each size only when something asks for it: a task bar wants one or
// two of them, not all.
class CompactDiscIconEngine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, CompactDiscPixmap(std::min(rect.width(), rect.height()), ratio));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return CompactDiscPixmap(std::min(size.width(), size.height()));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}}; }
    QIconEngine* clone() const override { return new CompactDiscIconEngine; }
    QString key() const override { return QStringLiteral("ovinta.CompactDisc"); }
};

// A transparent image of `size` logical pixels at the given density.
QImage BlankImage(QSize size, qreal devicePixelRatio) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage CompactDiscImage(int size, qreal devicePixelRatio) {
    QImage image = BlankImage(QSize(size, size), devicePixelRatio);
    QPainter painter(&image);
    PaintDisc(painter, size, image.width() > 32);
    return image;
}

QPixmap CompactDiscPixmap(int size, qreal devicePixelRatio) {
    return QPixmap::fromImage(CompactDiscImage(size, devicePixelRatio));
}

QIcon CompactDiscIcon() {
    return QIcon(new CompactDiscIconEngine);
}

QPixmap StreamPicture(qreal devicePixelRatio) {
    return QPixmap::fromImage(StreamImage(devicePixelRatio));
}

QImage StreamImage(qreal devicePixelRatio) {
    constexpr int width = 32;
    constexpr int height = 97;
    QImage image = BlankImage(QSize(width, height), devicePixelRatio);
    QPainter painter(&image);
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
    PaintDisc(painter, width, true);
    painter.end();
    return image;
}

}  // namespace ovinta
