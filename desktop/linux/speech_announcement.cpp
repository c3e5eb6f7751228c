// SPDX-License-Identifier: MIT
#include "platform.h"

#include "spoken_announcement.h"

#include <QAccessibleAnnouncementEvent>

namespace ovinta::platform {

// Orca 48 beside Qt 6.8 reads the list's chosen entry as the list takes the
// focus and as the choice changes.
bool ScreenReadersReadListChoices() {
    return true;
}

// Qt 6.8 hands an announcement to AT-SPI as one (object:announcement), which
// Orca 48 speaks as it is, with no role word, whatever has the focus; a
// polite one once Orca has said what it says of the key itself.
void Speak(SpokenAnnouncement& announcement, const QString& words) {
    QAccessibleAnnouncementEvent event(&announcement, words);
    QAccessible::updateAccessibility(&event);
}

}  // namespace ovinta::platform
