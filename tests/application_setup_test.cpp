// SPDX-License-Identifier: MIT
#include "application_setup.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

// What the program sets up before its window: its desktop id and Qt's German texts.
class ApplicationSetupTest : public QObject {
    Q_OBJECT

    static QStringList MenuTexts(QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            // Keeps what precedes the tab, since Qt may append the shortcut there; the mnemonic's
            // ampersand stays, so expected texts must include it.
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        return texts;
    }

  private Q_SLOTS:
    // Runs once before the tests, which all rely on this setup; `QTEST_MAIN` has created the
    // application `qApp` points to by then.
    void initTestCase() { ovinta::SetUpApplication(*qApp); }

    void theDesktopIdNamesTheDesktopFile() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.ovinta.ovinta"));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Ovinta"));
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    void theContextMenuOfAReadOnlyFieldSpeaksGerman() {
        QLineEdit field(QStringLiteral("80:00"));
        field.setReadOnly(true);
        field.selectAll();
        // The caller owns this menu, though it is also the field's child. Declared after `field`,
        // it is destroyed first and so is not deleted twice.
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        const QStringList texts = MenuTexts(menu.get());
        QVERIFY2(texts.contains(QStringLiteral("&Kopieren")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("Alles auswählen")));
    }

    // `translate` returns the source text when no catalogue has an entry, so a missing German
    // translation shows up as English and fails the comparison.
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
