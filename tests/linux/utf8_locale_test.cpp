// SPDX-License-Identifier: MIT
#include "application_setup.h"
#include "platform.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <clocale>
#include <langinfo.h>

// The program's start in a locale of the environment (the test's): Qt says
// nothing, the character set is UTF-8, and the German texts read right.
namespace {
QStringList said_while_starting;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    said_while_starting << message;
}
}  // namespace

class Utf8LocaleTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { ovinta::SetUpApplication(*qApp); }

    void qtSaysNothingAsItStarts() {
        QVERIFY2(said_while_starting.isEmpty(), qPrintable(said_while_starting.join(QLatin1Char('\n'))));
    }

    void theCharacterSetIsUtf8() { QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8")); }

    void germanTextsReadRight() {
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Alles auswählen"));
        const QByteArray length("L\xc3\xa4nge");
        QCOMPARE(QString::fromLocal8Bit(length), QStringLiteral("Länge"));
        QCOMPARE(QStringLiteral("Länge").toLocal8Bit(), length);
    }
};

int main(int argc, char* argv[]) {
    ovinta::platform::PrepareStart(argc, argv);  // as the program starts
    qInstallMessageHandler(Record);
    QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    Utf8LocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "utf8_locale_test.moc"
