// SPDX-License-Identifier: MIT
#include "platform.h"

#include <emscripten/val.h>

namespace ovinta::platform {

// Qt's wasm platform keeps the browser's focus on its canvas: the screen
// reader finds the list and its choice in the page's tree, but hears nothing
// as the list takes the focus or its choice changes. So the program says it.
bool ScreenReadersReadListChoices() {
    return false;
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
