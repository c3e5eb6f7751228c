// SPDX-License-Identifier: MIT
#include "platform.h"

#include <QFontDatabase>
#include <QtGlobal>
#include <QWidget>

namespace ovinta::platform {

// A page has one platform, Qt's wasm platform. Its copy of the window for the
// browser's screen readers is on from the start: a screen-reader user meets
// no button to turn it on (in English) and no extra step, and the copy of
// this one small window costs the others nothing they would notice.
void PrepareStart(int, char*[]) {
    qputenv("QT_WASM_ENABLE_ACCESSIBILITY", "1");
}

// Qt is linked into the page, so its translations are too.
QString QtTranslationsFolder() {
    return QStringLiteral(":/qt/translations");
}

// A browser gives Qt no system fonts: Liberation Sans, which has the metrics
// of the desktop's faces, travels in the page.
void AddFonts() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
}

// The page is the window's frame, with its title: Qt's own frame would bring
// buttons to close and maximise, and there is nothing to close to. Qt shows
// a page's window over its whole screen, the page's box of the design's size.
void ShowWindow(QWidget& window) {
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.show();
}

}  // namespace ovinta::platform
