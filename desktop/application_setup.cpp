// SPDX-License-Identifier: MIT
#include "application_setup.h"

#include "artwork.h"
#include "platform.h"

#include <QApplication>
#include <QTranslator>

namespace ovinta {

// Runs after the QApplication is constructed and before the first window, so that window already
// starts with this icon, style and fonts; a second call would add another translator.
void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("Ovinta"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ovinta"));
    QGuiApplication::setDesktopFileName(QLatin1String(ApplicationId));
    QApplication::setWindowIcon(CompactDiscIcon());
    platform::ChooseStyle();
    platform::SetUpFonts();

    // Missing translations only leave Qt's few own texts in English.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"), platform::QtTranslationsFolder())) {
        // Installing takes no ownership: the application, as parent, keeps the translator alive
        // and deletes it, loaded or not.
        QApplication::installTranslator(translator);
    }
}

}  // namespace ovinta
