// SPDX-License-Identifier: MIT
#pragma once

// What the window's QTest classes share: a window opened and active for each
// test function, its controls by name, and the check that what it shows is
// what the model gives for its controls as they stand.

#include "main_window.h"
#include "platform.h"
#include "window_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QScrollBar>
#include <QString>
#include <QTest>

#include <memory>
#include <string_view>

QString Text(std::string_view text);

inline const QColor Black(0, 0, 0);

class WindowTestCase : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<ovinta::MainWindow> window;

    template <typename T>
    T* control(const char* name) const {
        return FindControl<T>(*window, QLatin1String(name));
    }
    QScrollBar* cdSize() const { return control<QScrollBar>("scrCDSize"); }
    QScrollBar* mpgSize() const { return control<QScrollBar>("scrMPGSize"); }
    QCheckBox* stream(int index) const {
        return control<QCheckBox>(index == 1 ? "cbStream(1)" : "cbStream(2)");
    }
    QComboBox* audioRate() const { return control<QComboBox>("cbAudioBR"); }
    QLabel* result() const { return control<QLabel>("lblResult"); }
    QColor resultColour() const { return result()->palette().color(QPalette::WindowText); }
    // The model's colour of the result over the limit, on the ground it stands on now.
    QColor overLimitColour() const;

    // What the model shows for the controls as they stand now, read here
    // from the controls themselves: every field, the result's text, colour
    // and description.
    void compareWithModel() const;

  private Q_SLOTS:
    void init();
    void cleanup();
};

// The main of a window test program: on the offscreen platform unless the
// caller names another, in the style the program chooses.
template <typename Test>
int RunWindowTest(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ovinta::platform::ChooseStyle();
    Test test;
    return QTest::qExec(&test, argc, argv);
}
