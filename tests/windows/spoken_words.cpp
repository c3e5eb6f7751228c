// SPDX-License-Identifier: MIT
#include "spoken_words.h"

#include <QAccessible>

// UI Automation speaks a notification's value change whose value is a text.
QString SpokenWords(QAccessibleEvent& event) {
    QAccessibleInterface* source = event.accessibleInterface();
    if (event.type() != QAccessible::ValueChanged || !source || source->role() != QAccessible::Notification) {
        return {};
    }
    const QVariant value = static_cast<QAccessibleValueChangeEvent&>(event).value();
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}
