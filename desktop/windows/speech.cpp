// SPDX-License-Identifier: MIT
#include "platform.h"

#include "spoken_announcement.h"

#include <QAccessible>

namespace ovinta::platform {

// A list that takes the focus is read with its name and value, and Qt sends
// each new choice as a notification of its own: saying either again would
// repeat it.
bool ScreenReadersReadListChoices() {
    return true;
}

// Qt turns a value change whose value is a text into UI Automation's
// notification event (UiaRaiseNotificationEvent, Windows 10 1709 and newer),
// which NVDA, JAWS and Narrator speak whatever has the focus, as they speak
// Windows' own calculator's results.
void Speak(SpokenAnnouncement& announcement, const QString& words) {
    QAccessibleValueChangeEvent event(&announcement, words);
    QAccessible::updateAccessibility(&event);
}

}  // namespace ovinta::platform
