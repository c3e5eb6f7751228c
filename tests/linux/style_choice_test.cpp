// SPDX-License-Identifier: MIT
#include "application_setup.h"
#include "design_style.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

// The program draws in the design's style by itself, whatever style the
// session names (QT_STYLE_OVERRIDE, set by the test to Qt's own "Windows").
class StyleChoiceTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void theApplicationDrawsInTheDesignsStyleWhateverTheSessionAsks() {
        // Only where the session's choice took effect does the check tell anything.
        QCOMPARE(QApplication::style()->name(), QStringLiteral("windows"));
        ovinta::SetUpApplication(*qApp);
        QVERIFY2(qobject_cast<ovinta::DesignStyle*>(QApplication::style()),
                 qPrintable(QApplication::style()->name()));
    }
};

QTEST_MAIN(StyleChoiceTest)
#include "style_choice_test.moc"
