// SPDX-License-Identifier: MIT
// The floors of a Qt window's start: a bare QWidget of the program's size,
// and the same with one QLabel, the least of any window that shows text (Qt
// loads its font database the first time it measures one).
//   floor_window bare|label
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(180, 263);
    if (argc > 1 && std::strcmp(argv[1], "label") == 0) {
        (new QLabel(QStringLiteral("Bitrate Video"), &window))->setGeometry(48, 206, 105, 17);
    }
    window.show();
    return QApplication::exec();
}
