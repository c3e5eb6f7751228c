// SPDX-License-Identifier: MIT
#pragma once

namespace ovinta {

// Where the environment's locale does not encode in UTF-8 (a C or POSIX
// locale, as in a bare terminal or a service), switches the character set,
// and nothing else, to C.UTF-8 through the environment, before Qt reads it;
// Qt 6.8 otherwise switches by itself and warns on standard error. The
// window's texts are German whatever the locale.
void StartInUtf8Locale();

}  // namespace ovinta
