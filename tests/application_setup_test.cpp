// SPDX-License-Identifier: MIT
#include "application_setup.h"
#include "platform_choice.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(ovinta::DesktopSession)

// What the program sets up before its window: its platform, desktop id and Qt's German texts.
class ApplicationSetupTest : public QObject {
    Q_OBJECT

    static QStringList MenuTexts(QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        return texts;
    }

  private Q_SLOTS:
    void initTestCase() { ovinta::SetUpApplication(*qApp); }

    void thePlatformIsTheOneThatFramesTheWindowAsDesigned_data() {
        QTest::addColumn<ovinta::DesktopSession>("session");
        QTest::addColumn<QByteArray>("platform");  // empty: Qt's own choice
        // chosen by user, Wayland, server-side frames, XWayland
        QTest::newRow("X11 session") << ovinta::DesktopSession{false, false, false, true} << QByteArray();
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
        QCOMPARE(QByteArray(ovinta::ChoosePlatform(session)), platform);
    }

    void aPlatformChosenByTheUserIsSeen_data() {
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("chosen");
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
        std::vector<QByteArray> storage{QByteArray("ovinta")};
        for (const QString& argument : arguments) {
            storage.push_back(argument.toUtf8());
        }
        std::vector<char*> argv;
        for (QByteArray& argument : storage) {
            argv.push_back(argument.data());
        }
        const bool seen =
            ovinta::ReadDesktopSession(static_cast<int>(argv.size()), argv.data()).platformChosenByUser;
        qputenv("QT_QPA_PLATFORM", previous);
        QCOMPARE(seen, chosen);
    }

    void theDesktopIdNamesTheDesktopFile() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.ovinta.Ovinta"));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Ovinta"));
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    void theContextMenuOfAReadOnlyFieldSpeaksGerman() {
        QLineEdit field(QStringLiteral("80:00"));
        field.setReadOnly(true);
        field.selectAll();
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        const QStringList texts = MenuTexts(menu.get());
        QVERIFY2(texts.contains(QStringLiteral("&Kopieren")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("Alles auswählen")));
    }

    void theContextMenuOfAScrollBarSpeaksGerman() {
        // QScrollBar builds its menu only inside its context-menu event; its texts
        // come from the same catalogue.
        QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"),
                 QStringLiteral("Hierher scrollen"));
        QCOMPARE(QCoreApplication::translate("QScrollBar", "Left edge"), QStringLiteral("Linker Rand"));
    }
};

QTEST_MAIN(ApplicationSetupTest)
#include "application_setup_test.moc"
