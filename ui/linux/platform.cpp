// SPDX-License-Identifier: MIT
#include "platform.h"
#include "platform_choice.h"

#include <QLibraryInfo>
#include <QWidget>

namespace ovinta::platform {

void PrepareStart(int argc, char* argv[]) {
    ChoosePlatformBeforeStart(argc, argv);
}

// Debian's qt6-translations-l10n, beside Qt itself.
QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// The desktop's own fonts serve.
void SetUpFonts() {}

// The desktop frames the window.
void ShowWindow(QWidget& window) {
    window.show();
}

}  // namespace ovinta::platform
