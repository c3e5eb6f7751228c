// SPDX-License-Identifier: MIT
#pragma once

namespace ovinta {

// What decides the platform plugin, read before Qt starts.
struct DesktopSession {
    bool platformChosenByUser = false;     // QT_QPA_PLATFORM or -platform
    bool wayland = false;                  // a Wayland compositor answers
    bool serverSideFrames = false;         // it offers xdg-decoration
    bool xwayland = false;                 // an X server (XWayland) is there too
};

// The platform plugin to ask Qt for, or nullptr to leave Qt its own choice.
//
// Without server-side frames Qt 6.4 draws its own frame on Wayland, and that
// one cuts the caption and shows minimise and maximise buttons. The desktop's
// window manager frames the window as designed through XWayland, so there the
// window goes through XWayland; a compositor that frames windows itself gets
// the native Wayland window.
const char* ChoosePlatform(const DesktopSession& session);

// Reads the session: the environment, the arguments, and the globals that the
// Wayland compositor announces.
DesktopSession ReadDesktopSession(int argc, char* argv[]);

// Chooses before the QApplication exists, through QT_QPA_PLATFORM.
void ChoosePlatformBeforeStart(int argc, char* argv[]);

}  // namespace ovinta
