// SPDX-License-Identifier: MIT
#include "spoken_words.h"

#include <QAccessible>

// AT-SPI speaks a notification as it is shown.
QString SpokenWords(QAccessibleEvent& event) {
    QAccessibleInterface* source = event.accessibleInterface();
    if (event.type() != QAccessible::ObjectShow || !source || source->role() != QAccessible::Notification) {
        return {};
    }
    return source->text(QAccessible::Name);
}
