// SPDX-License-Identifier: MIT
#include "platform.h"

#include <QWidget>

namespace ovinta::platform {

// Qt's Windows platform is the only one, and by itself asks for per-monitor
// DPI awareness; Windows frames the window natively.
void PrepareStart(int, char*[]) {}

// Qt is linked into the program, so its translations are too.
QString QtTranslationsFolder() {
    return QStringLiteral(":/qt/translations");
}

// Windows' own style draws the design's controls, in the system's colours.
void ChooseStyle() {}

// The desktop's own fonts serve.
void SetUpFonts() {}

// The desktop frames the window.
void ShowWindow(QWidget& window) {
    window.show();
}

// Qt ends cleanly here.
int EndAfterEventLoop(int status) {
    return status;
}

}  // namespace ovinta::platform
