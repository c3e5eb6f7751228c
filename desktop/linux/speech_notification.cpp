// SPDX-License-Identifier: MIT
#include "platform.h"

#include "spoken_announcement.h"

namespace ovinta::platform {

// Orca 43 names a list by its label as it takes the focus, but does not read
// the chosen entry then, nor when the choice changes.
bool ScreenReadersReadListChoices() {
    return false;
}

// Qt 6.4 has no announcement event on AT-SPI, and Orca speaks a changed name
// only for the object that has the focus, which the announcement never has.
// Orca does speak a notification the moment it is shown: so it is shown anew
// with each text.
void Speak(SpokenAnnouncement& announcement, const QString& words) {
    announcement.setAccessibleName(words);
    announcement.hide();
    announcement.show();
}

}  // namespace ovinta::platform
