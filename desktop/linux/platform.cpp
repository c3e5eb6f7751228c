// SPDX-License-Identifier: MIT
#include "platform.h"
#include "design_style.h"
#include "platform_choice.h"
#include "utf8_locale.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace ovinta::platform {

void PrepareStart(int argc, char* argv[]) {
    StartInUtf8Locale();
    ChoosePlatformBeforeStart(argc, argv);
}

// Debian's qt6-translations-l10n, beside Qt itself.
QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// Each desktop's own style draws some of the design's parts otherwise or not
// at all (Breeze's scroll bars have no arrows, its fields no box): the
// design's, in the desktop's colours.
void ChooseStyle() {
    QApplication::setStyle(new DesignStyle);
}

// The desktop's own fonts serve.
void SetUpFonts() {}

// The desktop frames the window.
void ShowWindow(QWidget& window) {
    window.show();
}

// Qt 6.4's Wayland client can hang as it tears down: its two event threads
// share one connection, and when one leaves with a read of the connection
// prepared, the other waits in wl_display_read_events() for ever, so the
// program never ends after its window closed. It has nothing to save: on
// Wayland it ends before that teardown.
int EndAfterEventLoop(int status) {
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace ovinta::platform
