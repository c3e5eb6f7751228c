// SPDX-License-Identifier: MIT
// Starts as the program does and reports, on standard output, the monotonic
// clock at the moment its window has been painted for the first time; then it
// ends. With "bare" it shows an empty QWidget of the same size instead, the
// floor that Qt itself sets; with "label" that widget holds one QLabel, the
// floor for any window that shows text (Qt then loads its font database).
//   startup_probe ovinta|bare|label
#include "application_setup.h"
#include "main_window.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

// Once the window's first paint has been handled, the next turn of the event
// loop comes after the flush to the screen.
struct FirstPaint : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
    bool seen = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const char* mode = argc > 1 ? argv[1] : "ovinta";
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    std::unique_ptr<QWidget> window;
    if (std::strcmp(mode, "bare") == 0 || std::strcmp(mode, "label") == 0) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(180, 263);
        if (std::strcmp(mode, "label") == 0) {
            (new QLabel(QStringLiteral("Bitrate Video"), window.get()))->setGeometry(48, 206, 105, 17);
        }
    } else {
        ovinta::SetUpApplication(application);
        window = std::make_unique<ovinta::MainWindow>();
    }
    window->installEventFilter(&firstPaint);
    window->show();
    return QApplication::exec();
}
