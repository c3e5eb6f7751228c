// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace ovinta {
class SpokenAnnouncement;
}

// What differs between the desktops the program runs on. Each platform has
// its own file of these, in a folder of its own; the build picks one.
namespace ovinta::platform {

// Runs before the QApplication exists, where the platform plugin and the
// locale can still be chosen.
void PrepareStart(int argc, char* argv[]);

// The folder that holds Qt's own German texts.
QString QtTranslationsFolder();

// Chooses how the window's controls are drawn, once the application exists
// and whatever style the session asked for.
void ChooseStyle();

// Makes the fonts the window and Qt's own pop-ups (tool-tips, menus) use
// known to Qt, once the application exists.
void SetUpFonts();

// Puts the main window on the screen.
void ShowWindow(QWidget& window);

// What main() returns once the event loop has ended with `status`; a
// platform whose teardown can hang ends the program here instead.
int EndAfterEventLoop(int status);

// Whether this platform's screen readers say by themselves which entry a list
// shows, as it takes the focus and as the choice changes.
bool ScreenReadersReadListChoices();

// Hands `words` to this platform's screen readers, through `announcement`.
void Speak(SpokenAnnouncement& announcement, const QString& words);

}  // namespace ovinta::platform
