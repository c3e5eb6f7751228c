// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What differs between the desktops the program runs on. Each platform has
// its own file of these, in a folder of its own; the build picks one.
namespace ovinta::platform {

// Runs before the QApplication exists, where the platform plugin can still
// be chosen.
void PrepareStart(int argc, char* argv[]);

// The folder that holds Qt's own German texts.
QString QtTranslationsFolder();

}  // namespace ovinta::platform
