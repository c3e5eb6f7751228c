// SPDX-License-Identifier: MIT
// The fields and the result can be selected and copied, never changed.
#include "window_test_case.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

// Drives the window with simulated mouse and key input and checks the outcome through the widgets'
// own text and the system clipboard. Both tests share that clipboard, so each first puts in a text
// of its own that differs from the one it expects to copy; a match at the end then proves that the
// copy took place.
class WindowClipboardTest : public WindowTestCase {
    Q_OBJECT

  private Q_SLOTS:
    void textFieldsCanBeCopiedButNotChanged() {
        auto* field = control<QLineEdit>("txtCDSize");
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->isReadOnly());
        // Serves twice: a paste that got through would show 99:99 in the field, and the later copy
        // must replace it with 80:00.
        QApplication::clipboard()->setText(QStringLiteral("99:99"));
        QTest::keyClicks(field, QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Delete);
        // Select everything first, so that the cut has a selection it could remove.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("80:00"));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), QStringLiteral("80:00"));
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("80:00"));
    }
    // A drag across the result selects it, and its context menu copies it.
    void theResultCanBeSelectedAndCopiedWithItsContextMenu() {
        QLabel* label = result();
        const int middle = label->height() / 2;
        // From one pixel inside the left edge to one inside the right, so the drag spans the whole
        // text.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, middle));
        QTest::mouseMove(label, QPoint(label->width() - 2, middle));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 2, middle));
        QCOMPARE(label->selectedText(), QStringLiteral("1561 KBit/S"));

        QApplication::clipboard()->setText(QStringLiteral("nothing yet"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, middle),
                                label->mapToGlobal(QPoint(5, middle)));
        // Delivered synchronously, so the menu can be looked up straight afterwards.
        QApplication::sendEvent(label, &event);
        auto* menu = label->findChild<QMenu*>();
        QVERIFY(menu && menu->isVisible());
        QAction* copy = nullptr;
        for (QAction* action : menu->actions()) {
            // Matched by object name, as the visible text changes with the language.
            if (action->objectName() == QLatin1String("edit-copy")) {
                copy = action;
            }
        }
        QVERIFY(copy && copy->isEnabled());
        // Trigger before closing: the action belongs to the menu and may go with it.
        copy->trigger();
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1561 KBit/S"));
        QVERIFY(!label->hasFocus());  // a label never takes the focus
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<WindowClipboardTest>(argc, argv);
}

#include "window_clipboard_test.moc"
