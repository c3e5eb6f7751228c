// SPDX-License-Identifier: MIT
// Which controls take the focus, by Tab and by a click, and in which order.
#include "window_test_case.h"

#include "window_design.h"

#include <QLineEdit>

// Checks the keyboard and mouse focus of the window's controls. One test walks the live window
// with Tab and Backtab through five tab stops, a table-driven test reads the focus policy of each
// listed control, and a third clicks into a field and then presses Tab. They work on the window
// and the accessors inherited from WindowTestCase, and the walk needs the focus on the disc scroll
// bar when it starts.
class WindowFocusTest : public WindowTestCase {
    Q_OBJECT

  private Q_SLOTS:
    void tabWalksTheDesignedOrderAndWraps() {
        const QList<QWidget*> cycle{cdSize(), stream(1), stream(2), mpgSize(), audioRate()};
        QCOMPARE(QApplication::focusWidget(), cycle.front());
        // The modulo closes the circle: with five stops, step 5 expects cycle[5 % 5], the disc
        // scroll bar the walk began on.
        for (int step = 1; step <= cycle.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), cycle[step % cycle.size()]);
        }
        // The walk is back at the first stop, so the first Backtab must wrap to cycle[4], the
        // audio list, and the fifth ends on cycle[0].
        for (int step = cycle.size() - 1; step >= 0; --step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), cycle[step]);
        }
    }
    // Tab stops take the focus by Tab and by a click, the fields by a click
    // only, and the rest never.
    void everyControlTakesTheFocusAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byTab");
        QTest::addColumn<bool>("byClick");
        const struct {
            const char* name;
            bool byTab, byClick;
        } rows[] = {
            {"lblX(0)", false, false},         {"txtCDSize", false, true},  {"scrCDSize", true, true},
            {"lblX(1)", false, false},         {"txtMPGSize", false, true}, {"lblX(4)", false, false},
            {"txtMPEGSizeinSec", false, true}, {"lblX(5)", false, false},   {"scrMPGSize", true, true},
            {"lblX(2)", false, false},         {"cbStream(1)", true, true}, {"cbStream(2)", true, true},
            {"Image1", false, false},          {"lblX(3)", false, false},   {"cbAudioBR", true, true},
            {"lblX(6)", false, false},         {"lblResult", false, false},
        };
        // A control added to the design without a row here stops the test before any row is
        // registered.
        QCOMPARE(std::size(rows), ovinta::design::Controls.size());
        for (const auto& row : rows) {
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.byTab << row.byClick;
        }
    }
    void everyControlTakesTheFocusAsDesigned() {
        QFETCH(QString, name);
        QFETCH(bool, byTab);
        QFETCH(bool, byClick);
        const Qt::FocusPolicy policy = FindControl(*window, name)->focusPolicy();
        // Policies are bit sets, so masking one bit accepts StrongFocus and WheelFocus alike as
        // focus by Tab.
        QCOMPARE(bool(policy & Qt::TabFocus), byTab);
        QCOMPARE(bool(policy & Qt::ClickFocus), byClick);
    }
    void afterAClickIntoAFieldTabMovesOn_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("next");
        QTest::newRow("disc field") << "txtCDSize"
                                    << "scrCDSize";
        QTest::newRow("stream field") << "txtMPGSize"
                                      << "scrMPGSize";
        QTest::newRow("last field wraps") << "txtMPEGSizeinSec"
                                          << "scrCDSize";
    }
    // A field is no tab stop but keeps its position in Qt's focus chain, so Tab goes on from there
    // to the next control that accepts it.
    void afterAClickIntoAFieldTabMovesOn() {
        QFETCH(QString, field);
        QFETCH(QString, next);
        auto* edit = window->findChild<QLineEdit*>(field);
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<WindowFocusTest>(argc, argv);
}

#include "window_focus_test.moc"
