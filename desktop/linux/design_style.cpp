// SPDX-License-Identifier: MIT
#include "design_style.h"

#include "part_frame.h"
#include "qt_colour.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace ovinta {

namespace {

QColor Halfway(const QColor& first, const QColor& second) {
    return QColor((first.red() + second.red()) / 2, (first.green() + second.green()) / 2,
                  (first.blue() + second.blue()) / 2);
}

// A scroll bar's colours, from the scheme's own: the trough halfway from the
// buttons' face to their light edge, as classic desktops dither it; the
// edges of the arrow buttons and the thumb from the scheme's dark edge, the
// arrows from the buttons' text.
struct ScrollBarColours {
    QColor face, light, trough, edge, arrow;
};
ScrollBarColours ScrollBarColoursOf(const QPalette& palette) {
    const QColor face = palette.color(QPalette::Button);
    const QColor trough = Halfway(face, palette.color(QPalette::Light));
    return {face, palette.color(QPalette::Light), trough,
            ColourReaching(palette.color(QPalette::Dark), trough, NonTextContrast),
            ColourReaching(palette.color(QPalette::ButtonText), face, NonTextContrast)};
}

// The frame that tells which control has the focus: the scheme's highlight,
// seen on `ground` as a part of a control must be.
QColor FocusColour(const QPalette& palette, const QColor& ground) {
    return ColourReaching(palette.color(QPalette::Highlight), ground, NonTextContrast);
}

// A raised button of the scroll bar: its face inside an edge that stands out
// of the trough, lit at its top left unless pressed.
void DrawRaised(QPainter& painter, const QRect& place, const ScrollBarColours& colours, bool pressed) {
    painter.fillRect(place, colours.face);
    DrawFrame(painter, place, colours.edge);
    if (!pressed && place.width() > 3 && place.height() > 3) {
        painter.fillRect(place.left() + 1, place.top() + 1, place.width() - 2, 1, colours.light);
        painter.fillRect(place.left() + 1, place.top() + 1, 1, place.height() - 2, colours.light);
    }
}

// A solid triangle of whole pixels of the device, its tip toward `direction`,
// a third of the button deep: even at any scale.
void DrawArrow(QPainter& painter, const QRect& button, Qt::ArrowType direction, const QColor& colour) {
    const QRect place = painter.deviceTransform().mapRect(QRectF(button)).toAlignedRect();
    painter.save();
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    const int depth = std::max(2, (std::min(place.width(), place.height()) + 1) / 3);
    const QPoint centre = place.center();
    for (int step = 0; step < depth; ++step) {
        const int half = depth - 1 - step;  // from the base to the tip
        switch (direction) {
            case Qt::RightArrow:
                painter.fillRect(centre.x() - depth / 2 + step, centre.y() - half, 1, 2 * half + 1, colour);
                break;
            case Qt::LeftArrow:
                painter.fillRect(centre.x() + depth / 2 - step, centre.y() - half, 1, 2 * half + 1, colour);
                break;
            case Qt::DownArrow:
                painter.fillRect(centre.x() - half, centre.y() - depth / 2 + step, 2 * half + 1, 1, colour);
                break;
            default:
                painter.fillRect(centre.x() - half, centre.y() + depth / 2 - step, 2 * half + 1, 1, colour);
                break;
        }
    }
    painter.restore();
}

// The scheme with its dark edge made visible against the face: the shadow
// edge of a sunken box.
QPalette WithVisibleShadow(QPalette palette) {
    palette.setColor(QPalette::Dark, ToQColor(SunkenShadow(ToRgb(palette.color(QPalette::Dark)),
                                                           ToRgb(palette.color(QPalette::Window)))));
    return palette;
}

// A check box's box on the window's face, in the fields' colour, and its mark.
void DrawCheckBoxIndicator(const QStyleOption& option, QPainter& painter) {
    const QPalette& palette = option.palette;
    const QColor fill = palette.color(QPalette::Base);
    const QRect box = option.rect;
    painter.save();
    painter.fillRect(box, fill);
    DrawFrame(
        painter, box,
        ColourReaching(palette.color(QPalette::Dark), palette.color(QPalette::Window), NonTextContrast));
    const QColor mark = ColourReaching(palette.color(QPalette::Text), fill, NonTextContrast);
    if (option.state & QStyle::State_NoChange) {
        const int inset = std::max(3, box.width() / 4);
        painter.fillRect(box.adjusted(inset, inset, -inset, -inset), mark);
    } else if (option.state & QStyle::State_On) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(
            QPen(mark, std::max(2.0, box.width() / 6.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QRectF inner = QRectF(box).adjusted(3, 3, -3, -3);
        const QPointF tick[] = {{inner.left(), inner.center().y()},
                                {inner.left() + inner.width() * 0.4, inner.bottom()},
                                {inner.right(), inner.top()}};
        painter.drawPolyline(tick, 3);
    }
    painter.restore();
}

}  // namespace

DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void DesignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    if (element == PE_IndicatorCheckBox) {
        DrawCheckBoxIndicator(*option, *painter);
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_PanelLineEdit && frame && frame->lineWidth > 0) {
        const QBrush fill = option->palette.brush(QPalette::Base);
        qDrawShadePanel(painter, option->rect, WithVisibleShadow(option->palette), true, 1, &fill);
        if (option->state & State_HasFocus) {
            painter->save();
            DrawFrame(*painter, option->rect.adjusted(1, 1, -1, -1), FocusColour(option->palette, fill.color()));
            painter->restore();
        }
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void DesignStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == CE_ShapedFrame && frame && frame->frameShape == QFrame::Panel &&
        (option->state & State_Sunken)) {
        QStyleOptionFrame edged = *frame;
        edged.palette = WithVisibleShadow(frame->palette);
        QProxyStyle::drawControl(element, &edged, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void DesignStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        bar && control == CC_ScrollBar) {
        DrawScrollBar(*bar, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// Fusion's places of the parts, drawn as a classic desktop's: a trough, an
// arrow button at each end, a raised thumb.
void DesignStyle::DrawScrollBar(const QStyleOptionSlider& bar, QPainter* painter,
                                const QWidget* widget) const {
    const ScrollBarColours colours = ScrollBarColoursOf(bar.palette);
    const bool horizontal = bar.orientation == Qt::Horizontal;
    const bool enabled = bar.state & State_Enabled;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(bar.rect, colours.trough);
    const struct {
        SubControl part;
        Qt::ArrowType direction;
    } buttons[] = {{SC_ScrollBarSubLine, horizontal ? Qt::LeftArrow : Qt::UpArrow},
                   {SC_ScrollBarAddLine, horizontal ? Qt::RightArrow : Qt::DownArrow}};
    for (const auto& button : buttons) {
        const QRect place = proxy()->subControlRect(CC_ScrollBar, &bar, button.part, widget);
        if (place.isEmpty()) {
            continue;
        }
        const bool pressed = (bar.activeSubControls & button.part) && (bar.state & State_Sunken);
        DrawRaised(*painter, place, colours, pressed);
        const QColor arrow =
            enabled ? colours.arrow : bar.palette.color(QPalette::Disabled, QPalette::ButtonText);
        DrawArrow(*painter, pressed ? place.translated(1, 1) : place, button.direction, arrow);
    }
    if (bar.maximum > bar.minimum) {
        const QRect thumb = proxy()->subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
        DrawRaised(*painter, thumb, colours, false);
        // Inside the thumb's edges: the bar's place, its colour and size stay.
        if (bar.state & State_HasFocus) {
            DrawFrame(*painter, thumb.adjusted(2, 2, -2, -2), FocusColour(bar.palette, colours.face));
        }
    }
    painter->restore();
}

}  // namespace ovinta
