// SPDX-License-Identifier: MIT
#include "platform.h"
#include "platform_choice.h"

#include <QLibraryInfo>

namespace ovinta::platform {

void PrepareStart(int argc, char* argv[]) {
    ChoosePlatformBeforeStart(argc, argv);
}

// Debian's qt6-translations-l10n, beside Qt itself.
QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

}  // namespace ovinta::platform
