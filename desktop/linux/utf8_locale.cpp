// SPDX-License-Identifier: MIT
#include "utf8_locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <strings.h>

namespace ovinta {

namespace {

bool EnvironmentEncodesInUtf8() {
    if (std::setlocale(LC_CTYPE, "") == nullptr)
        return false;  // a locale that is not installed is C
    const char* codeset = nl_langinfo(CODESET);
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

}  // namespace

void StartInUtf8Locale() {
    if (EnvironmentEncodesInUtf8())
        return;
    // LC_ALL overrides every category; without it LC_CTYPE decides the
    // character set, and LANG still the rest.
    const char* all = std::getenv("LC_ALL");
    setenv(all != nullptr && *all != '\0' ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
    // Qt sets the whole locale from the environment again; where one
    // category names a locale that is not installed, that fails as a whole,
    // and this one stands.
    std::setlocale(LC_CTYPE, "");
}

}  // namespace ovinta
