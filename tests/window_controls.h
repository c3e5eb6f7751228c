// SPDX-License-Identifier: MIT
#pragma once

#include "window_design.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QWidget>

// The control of `window` with this objectName; a test cannot go on without it.
template <typename T = QWidget>
T* FindControl(const QWidget& window, const QString& name) {
    auto* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The control the design names `id`.
template <typename T = QWidget>
T* FindControl(const QWidget& window, ovinta::design::ControlId id) {
    const std::string_view name = ovinta::design::Control(id).name;
    return FindControl<T>(window, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// The rectangle in which a text field draws its text, as its style lays it out.
inline QRect LineEditContents(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
}

// Where a part of a scroll bar (an arrow, the thumb, the track on either side)
// lies, as its style lays it out.
inline QRect ScrollBarPart(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}
