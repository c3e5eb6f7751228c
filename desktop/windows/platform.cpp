// SPDX-License-Identifier: MIT
#include "platform.h"
#include "native_style_edges.h"

#include <QApplication>
#include <QWidget>

namespace ovinta::platform {

// Qt's Windows platform is the only one, and by itself asks for per-monitor
// DPI awareness; Windows frames the window natively.
void PrepareStart(int, char*[]) {}

// Qt is linked into the program, so its translations are too.
QString QtTranslationsFolder() {
    return QStringLiteral(":/qt/translations");
}

// Windows' own style draws the design's controls in the system's colours,
// but for a thumb's and a check box's edges, which it draws at 2:1.
void ChooseStyle() {
    QApplication::setStyle(new NativeStyleWithEdges);
}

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
