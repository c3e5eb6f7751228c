// SPDX-License-Identifier: MIT
#include "platform.h"

#include "seconds_value_text.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>
#include <QtGlobal>
#include <QWidget>

namespace ovinta::platform {

// A page has one platform, Qt's wasm platform. Its copy of the window for the
// browser's screen readers is on from the start: a screen-reader user meets
// no button to turn it on (in English) and no extra step, and the copy of
// this one small window costs the others nothing they would notice.
void PrepareStart(int, char*[]) {
    qputenv("QT_WASM_ENABLE_ACCESSIBILITY", "1");
    WordSecondsAsTimes();
}

// Qt is linked into the page, so its translations are too.
QString QtTranslationsFolder() {
    return QStringLiteral(":/qt/translations");
}

// A browser gives Qt no system fonts: Liberation Sans, which has the metrics
// of the desktop's faces, travels in the page. Tool-tips and menus take it at
// the size a desktop gives its own (9 points, 12 pixels), not Qt's 12 points.
void SetUpFonts() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
}

// The page is the window's frame, with its title: Qt's own frame would bring
// buttons to close and maximise, and there is nothing to close to. Qt's
// screen is the whole page, so that tool-tips and menus have room around
// the window; the window stays in its middle, however the page is sized.
void ShowWindow(QWidget& window) {
    // Instead of the desktop's caption hints, which Qt lets win over a frameless
    // window.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    const auto centre = [&window] {
        window.move(window.screen()->geometry().center() - window.rect().center());
    };
    centre();
    QObject::connect(window.screen(), &QScreen::geometryChanged, &window, centre);
    window.showNormal();  // Qt shows a page's windows full screen by default
    // Qt's page platform paints a new window as its event loop starts, and
    // delivers what showing the window posted (a repaint among them) only in
    // a later task: the whole window would be painted a second time, right
    // after the first frame. Delivered now, it all goes into the first.
    QCoreApplication::sendPostedEvents();
}

// Qt ends cleanly here.
int EndAfterEventLoop(int status) {
    return status;
}

}  // namespace ovinta::platform
