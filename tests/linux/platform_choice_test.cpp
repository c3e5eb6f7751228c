// SPDX-License-Identifier: MIT
#include "platform_choice.h"

#include <QTest>

#include <vector>

// Lets the struct travel through the test table, whose columns hold registered types. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(ovinta::DesktopSession)

// Which platform plugin the program asks Qt for on a Linux desktop.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void thePlatformIsTheOneThatFramesTheWindowAsDesigned_data() {
        QTest::addColumn<ovinta::DesktopSession>("session");
        QTest::addColumn<QByteArray>("platform");  // empty: Qt's own choice
        // chosen by user, Wayland, server-side frames, XWayland
        QTest::newRow("X11 session") << ovinta::DesktopSession{false, false, false, true} << QByteArray();
        // The one case that asks for a plugin: Wayland, no server-side frames, XWayland at hand
        // and no choice by the user. Each other row changes at least one of these and gets Qt's
        // own choice.
        QTest::newRow("GNOME or weston: XWayland frames it")
            << ovinta::DesktopSession{false, true, false, true} << QByteArray("xcb");
        QTest::newRow("KWin or sway: the compositor frames it")
            << ovinta::DesktopSession{false, true, true, true} << QByteArray();
        QTest::newRow("Wayland without frames or XWayland")
            << ovinta::DesktopSession{false, true, false, false} << QByteArray();
        QTest::newRow("the user's choice stands")
            << ovinta::DesktopSession{true, true, false, true} << QByteArray();
    }
    void thePlatformIsTheOneThatFramesTheWindowAsDesigned() {
        QFETCH(ovinta::DesktopSession, session);
        QFETCH(QByteArray, platform);
        // QByteArray compares the characters, not the address, and treats null and empty as equal.
        QCOMPARE(QByteArray(ovinta::ChoosePlatform(session)), platform);
    }

    void aPlatformChosenByTheUserIsSeen_data() {
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("chosen");
        // An environment variable that is set but empty has to count as no choice, because the
        // test sets it to an empty value for this row.
        QTest::newRow("nothing") << QByteArray() << QStringList{} << false;
        QTest::newRow("QT_QPA_PLATFORM") << QByteArray("wayland") << QStringList{} << true;
        QTest::newRow("-platform") << QByteArray() << QStringList{QStringLiteral("-platform"), QStringLiteral("wayland")} << true;
        QTest::newRow("--platform") << QByteArray() << QStringList{QStringLiteral("--platform"), QStringLiteral("xcb")} << true;
        QTest::newRow("another argument") << QByteArray() << QStringList{QStringLiteral("-style"), QStringLiteral("fusion")} << false;
    }
    void aPlatformChosenByTheUserIsSeen() {
        QFETCH(QByteArray, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, chosen);
        const QByteArray previous = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", environment);
        // The first entry stands for the program's name, as in a real argv, so the row's arguments
        // begin at index 1.
        std::vector<QByteArray> storage{QByteArray("ovinta")};
        for (const QString& argument : arguments) {
            storage.push_back(argument.toUtf8());
        }
        // The pointers are taken once storage is complete, and storage outlives the call that
        // reads through them.
        std::vector<char*> argv;
        for (QByteArray& argument : storage) {
            argv.push_back(argument.data());
        }
        const bool seen =
            ovinta::ReadDesktopSession(static_cast<int>(argv.size()), argv.data()).platformChosenByUser;
        // Put back before the comparison: a failing QCOMPARE returns at once and would leave the
        // row's value in the environment.
        qputenv("QT_QPA_PLATFORM", previous);
        QCOMPARE(seen, chosen);
    }

};

// Creates no application object, so the tests need no display and the platform names they set load
// no plugin.
QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
