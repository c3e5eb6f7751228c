// SPDX-License-Identifier: MIT
#include "application_setup.h"
#include "main_window.h"
#include "platform.h"

#include <QApplication>

// Runs the window until its event loop ends; PrepareStart precedes QApplication, whose constructor
// already reads the locale and platform settings.
int main(int argc, char* argv[]) {
    ovinta::platform::PrepareStart(argc, argv);
    QApplication application(argc, argv);
    ovinta::SetUpApplication(application);

    ovinta::MainWindow window;
    ovinta::platform::ShowWindow(window);
    return ovinta::platform::EndAfterEventLoop(QApplication::exec());
}
