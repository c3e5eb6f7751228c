// SPDX-License-Identifier: MIT
// The regional settings change no text of the window.
#include "window_test_case.h"

#include <QLineEdit>
#include <QLocale>

// Builds the window with German as the default locale and moves its scroll bars to values whose
// texts would show digit grouping; the base class has opened a window by then, which the test
// replaces.
class WindowLocaleTest : public WindowTestCase {
    Q_OBJECT

  private Q_SLOTS:
    void germanRegionalSettingsChangeNoText() {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        window = std::make_unique<ovinta::MainWindow>();
        window->show();
        mpgSize()->setValue(7200);
        cdSize()->setValue(7200);
        mpgSize()->setValue(1);
        QCOMPARE(control<QLineEdit>("txtCDSize")->text(), QStringLiteral("120:00"));
        mpgSize()->setValue(7200);
        QCOMPARE(control<QLineEdit>("txtMPEGSizeinSec")->text(), QStringLiteral("7200"));
        stream(1)->setChecked(false);
        stream(2)->setChecked(false);
        // One second of MPEG gives a four-digit bitrate, which German grouping would write as
        // 2.600.
        mpgSize()->setValue(1);
        QCOMPARE(result()->text(), QStringLiteral("2600 KBit/S"));
        QLocale::setDefault(previous);
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<WindowLocaleTest>(argc, argv);
}

#include "window_locale_test.moc"
