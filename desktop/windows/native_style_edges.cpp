// SPDX-License-Identifier: MIT
#include "native_style_edges.h"

#include "part_frame.h"
#include "qt_colour.h"

#include <QImage>
#include <QPaintDevice>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace ovinta {

namespace {

// What `draw` paints into `place`, on a transparent picture at the painter's
// resolution: the native parts as drawn, to be read before they are shown.
QImage Drawn(const QPainter& painter, const QRect& place, const std::function<void(QPainter&)>& draw) {
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage picture(place.size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter onPicture(&picture);
    onPicture.translate(-place.topLeft());
    draw(onPicture);
    return picture;
}

// The pixel of `picture` at `point`, in the logical coordinates of `place`.
QColor PixelAt(const QImage& picture, const QRect& place, QPoint point) {
    const qreal scale = picture.devicePixelRatio();
    const QPoint inPicture = ((point - place.topLeft()) * scale);
    return picture.pixelColor(std::clamp(inPicture.x(), 0, picture.width() - 1),
                              std::clamp(inPicture.y(), 0, picture.height() - 1));
}

// Where `picture` is drawn at all, in the logical coordinates of `place`.
QRect DrawnBounds(const QImage& picture, const QRect& place) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 255) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    const qreal scale = picture.devicePixelRatio();
    return QRect(QPoint(qFloor(bounds.left() / scale), qFloor(bounds.top() / scale)),
                 QPoint(qCeil((bounds.right() + 1) / scale) - 1, qCeil((bounds.bottom() + 1) / scale) - 1))
        .translated(place.topLeft());
}

}  // namespace

void NativeStyleWithEdges::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
    if (element != PE_IndicatorCheckBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Under the pointer, Wine's theme draws the mark in a light blue, at
    // 2.8:1 on the box: the box keeps its look at rest.
    QStyleOption atRest = *option;
    atRest.state &= ~State_MouseOver;
    const QImage box = Drawn(*painter, option->rect, [&](QPainter& onPicture) {
        QProxyStyle::drawPrimitive(element, &atRest, &onPicture, widget);
    });
    painter->drawImage(option->rect.topLeft(), box);
    const QRect bounds = DrawnBounds(box, option->rect);
    if (!bounds.isEmpty()) {
        const QPalette& palette = option->palette;
        DrawFrame(
            *painter, bounds,
            ColourReaching(palette.color(QPalette::Dark), palette.color(QPalette::Window), NonTextContrast));
    }
}

void NativeStyleWithEdges::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || bar->maximum <= bar->minimum) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QImage drawn = Drawn(*painter, option->rect, [&](QPainter& onPicture) {
        QProxyStyle::drawComplexControl(control, option, &onPicture, widget);
    });
    painter->drawImage(option->rect.topLeft(), drawn);
    const QRect before = subControlRect(control, option, SC_ScrollBarSubPage, widget);
    const QRect after = subControlRect(control, option, SC_ScrollBarAddPage, widget);
    const QRect page = before.width() * before.height() > after.width() * after.height() ? before : after;
    if (page.isEmpty()) {
        return;
    }
    const QColor trough = PixelAt(drawn, option->rect, page.center());
    DrawFrame(*painter, subControlRect(control, option, SC_ScrollBarSlider, widget),
              ColourReaching(option->palette.color(QPalette::Dark), trough, NonTextContrast));
}

}  // namespace ovinta
