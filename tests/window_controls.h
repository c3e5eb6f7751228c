// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QWidget>

// The control of `window` with this objectName; a test cannot go on without it.
template <typename T = QWidget>
T* FindControl(const QWidget& window, const QString& name) {
    auto* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The rectangle in which a text field draws its text, as its style lays it out.
inline QRect LineEditContents(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
}
