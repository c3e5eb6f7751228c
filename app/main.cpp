// SPDX-License-Identifier: MIT
#include "application_setup.h"
#include "main_window.h"
#ifdef OVINTA_WAYLAND_SESSIONS
#include "platform_choice.h"
#endif

#include <QApplication>

// Makes the platform choice, when built in, before QApplication, which loads its platform plugin
// on construction, then returns the event loop's exit code.
int main(int argc, char* argv[]) {
#ifdef OVINTA_WAYLAND_SESSIONS
    ovinta::ChoosePlatformBeforeStart(argc, argv);
#endif
    QApplication application(argc, argv);
    ovinta::SetUpApplication(application);

    ovinta::MainWindow window;
    window.show();
    return QApplication::exec();
}
