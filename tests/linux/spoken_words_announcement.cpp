// SPDX-License-Identifier: MIT
#include "spoken_words.h"

#include <QAccessibleAnnouncementEvent>

// AT-SPI speaks an announcement's message.
QString SpokenWords(QAccessibleEvent& event) {
    if (event.type() != QAccessible::Announcement) {
        return {};
    }
    return static_cast<QAccessibleAnnouncementEvent&>(event).message();
}
