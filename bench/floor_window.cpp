// SPDX-License-Identifier: MIT
// The floors of a Qt window, in the program's size and places:
//   bare   an empty QWidget;
//   label  the same with one QLabel, the least of any window that shows text
//          (Qt loads its font database the first time it measures one);
//   drag   a scroll bar where the program has its stream length, whose every
//          value is written into a label where the program shows its result:
//          the least that one drag step can cost.
//   floor_window bare|label|drag
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // A page has no fonts but those it brings, as resources (its build adds
    // the program's); elsewhere there are none and the system's serve.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const char* mode = argc > 1 ? argv[1] : "bare";
    QWidget window;
    window.setFixedSize(180, 263);
    if (std::strcmp(mode, "label") == 0) {
        (new QLabel(QStringLiteral("Bitrate Video"), &window))->setGeometry(48, 206, 105, 17);
    } else if (std::strcmp(mode, "drag") == 0) {
        auto* bar = new QScrollBar(Qt::Horizontal, &window);
        bar->setGeometry(8, 86, 161, 20);
        bar->setRange(1, 7200);
        bar->setPageStep(30);
        bar->setValue(3600);
        auto* result = new QLabel(QStringLiteral("3600"), &window);
        result->setGeometry(48, 224, 121, 25);
        QObject::connect(bar, &QScrollBar::valueChanged, result,
                         [result](int value) { result->setText(QString::number(value)); });
    }
    window.showNormal();  // in a page too, where Qt would show it full screen
    return QApplication::exec();
}
