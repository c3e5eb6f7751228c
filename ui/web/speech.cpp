// SPDX-License-Identifier: MIT
#include "platform.h"

#include <emscripten/val.h>

namespace ovinta::platform {

// The browser's focus follows Qt's to the list's copy in the page, a list of
// the same entries: the screen reader says the chosen rate as the list takes
// the focus and as the choice changes, as it does for a page's own list.
bool ScreenReadersReadListChoices() {
    return true;
}

// Browsers' screen readers speak a change of an ARIA live region of the page
// (role="status"), whatever has the focus.
void Speak(SpokenAnnouncement&, const QString& words) {
    using emscripten::val;
    val region = val::global("document").call<val>("getElementById", std::string("spoken-result"));
    if (!region.isNull()) {
        region.set("textContent", words.toStdString());
    }
}

}  // namespace ovinta::platform
