// SPDX-License-Identifier: MIT
// What clicks, keys and drags on the controls do, each result checked
// against the model's.
#include "window_test_case.h"

#include "fill_bitrate.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>

// Drives the window's controls with synthetic clicks, keys and drags, or by setting their values,
// and reads back texts, values and colours. Two kinds of check work side by side: literal
// expectations for chosen cases, and compareWithModel(), called after a change to hold the window
// against the model. The expected numbers count from the opening state, a disc of 4800 seconds, a
// stream of 3600, both boxes on and list entry 1, so a test relies on a window no earlier test has
// changed. One test builds its own window to watch what happens between construction and first
// paint.
class WindowInputTest : public WindowTestCase {
    Q_OBJECT

  private Q_SLOTS:
    void theListHoldsTheSixRatesAndEachGivesTheModelsResult() {
        QComboBox* list = audioRate();
        list->showPopup();
        QAbstractItemView* popup = list->view();
        // The popup may appear only after events have run, so the entry rectangles are read once
        // it is visible.
        QTRY_VERIFY(popup->isVisible());
        for (int row = 0; row < 6; ++row) {  // every entry in view, none to be scrolled to
            const QRect entry = popup->visualRect(popup->model()->index(row, 0));
            // Both rectangles are in viewport coordinates, and QRect::bottom() is the last pixel
            // row inside, so equality still means fully in view.
            QVERIFY(entry.top() >= 0 && entry.bottom() <= popup->viewport()->rect().bottom());
        }
        list->hidePopup();
        QVERIFY(!list->isEditable());
        QCOMPARE(list->maxVisibleItems(), 6);
        QCOMPARE(list->count(), 6);
        QCOMPARE(ovinta::AudioRateTable.size(), std::size_t{6});
        // The list opens on entry 1 and the loop begins with 0, so each setCurrentIndex() is a
        // real change; choosing the current entry again would emit no currentIndexChanged.
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(list->itemText(row),
                     Text(ovinta::AudioRateTable[static_cast<std::size_t>(row)].displayText));
            list->setCurrentIndex(row);
            compareWithModel();
        }
    }
    // No handler runs while the controls take their initial values; the load
    // step selects the list entry without raising its click a second time,
    // and the first paint already shows the result.
    void theLoadStepComputesTheResultBeforeTheFirstPaint() {
        // Replaces the fixture's window by one not yet shown, so that the state before the load
        // step can be read.
        window = std::make_unique<ovinta::MainWindow>();
        QCOMPARE(audioRate()->currentIndex(), -1);
        // The starting text is spelled Kbit and a computed result KBit, so the two cannot be taken
        // for each other.
        QCOMPARE(result()->text(), QStringLiteral("0 Kbit/S"));
        QCOMPARE(control<QLineEdit>("txtCDSize")->text(), QStringLiteral("80:00"));

        // Keeps the text the label has at its first paint; once a text is stored, later paints
        // leave it alone. The cast holds because the filter is installed on the result label
        // alone, and returning false lets the label go on to paint itself.
        struct FirstPaint : QObject {
            QString text;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint && text.isEmpty()) {
                    text = static_cast<QLabel*>(watched)->text();
                }
                return false;
            }
        } firstPaint;
        result()->installEventFilter(&firstPaint);
        // Attached before show(), the spy would count the selection of entry 1 if that emitted the
        // signal.
        QSignalSpy selections(audioRate(), &QComboBox::currentIndexChanged);
        window->show();
        QCOMPARE(selections.count(), 0);
        // No event loop has run since show(), so the load step must have happened inside that
        // call.
        QCOMPARE(audioRate()->currentIndex(), 1);
        QCOMPARE(result()->text(), QStringLiteral("1561 KBit/S"));
        compareWithModel();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(firstPaint.text, QStringLiteral("1561 KBit/S"));

        // Entry 3 differs from the entry 1 that the load step selects, so a second load would show
        // as a jump back to 1.
        audioRate()->setCurrentIndex(3);
        window->hide();
        window->show();  // showing again is no second load step
        QCOMPARE(audioRate()->currentIndex(), 3);
        compareWithModel();
    }
    void userActionsGiveTheDesignedResults_data() {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("red");
        // a1/a2: toggle a box; rN: choose list entry N; cd+N, mpg+N: move a scroll bar; cd=N, mpg=N: set it
        QTest::newRow("first box off") << "a1"
                                       << "1710 KBit/S" << false;
        QTest::newRow("second box off too") << "a1 a2"
                                            << "1859 KBit/S" << false;
        // With both boxes off the chosen rate must not count, so the result equals that of the row
        // above.
        QTest::newRow("no audio, other rate") << "a1 a2 r5"
                                              << "1859 KBit/S" << false;
        QTest::newRow("same box twice") << "a2 a2"
                                        << "1561 KBit/S" << false;
        QTest::newRow("112 KBit/S") << "r0"
                                    << "1598 KBit/S" << false;
        QTest::newRow("256 KBit/S") << "r5"
                                    << "1264 KBit/S" << false;
        QTest::newRow("disc one second longer") << "cd+1"
                                                << "1562 KBit/S" << false;
        QTest::newRow("stream one track step shorter") << "mpg-30"
                                                       << "1577 KBit/S" << false;
        // The ceiling falls with the audio: 2600 with both boxes off, and 2600 - 2 * 128 = 2344
        // with two tracks of 128. At 2533 seconds the result reaches it and stays black; at 2532
        // the text is still 2344 and only the colour changes.
        QTest::newRow("at the ceiling, not over") << "mpg=2533"
                                                  << "2344 KBit/S" << false;
        QTest::newRow("one second over the ceiling") << "mpg=2532"
                                                     << "2344 KBit/S" << true;
        QTest::newRow("shortest stream") << "mpg=1"
                                         << "2344 KBit/S" << true;
        QTest::newRow("longest disc") << "cd=7200"
                                      << "2344 KBit/S" << true;
        QTest::newRow("red and back to black") << "mpg=1800 mpg=3600"
                                               << "1561 KBit/S" << false;
        QTest::newRow("red, then audio off") << "mpg=1800 a1 a2"
                                             << "2600 KBit/S" << true;
    }
    // Runs the space-separated actions in order and compares with the model after each, so a wrong
    // state halfway fails the test even if the last one is right.
    void userActionsGiveTheDesignedResults() {
        QFETCH(QString, actions);
        QFETCH(QString, expected);
        QFETCH(bool, red);
        for (const QString& action : actions.split(QLatin1Char(' '))) {
            if (action == QLatin1String("a1") || action == QLatin1String("a2")) {
                // The last character is the number of the box: a2 clicks stream(2).
                QTest::mouseClick(stream(action.back().digitValue()), Qt::LeftButton);
            } else if (action.startsWith(QLatin1Char('r'))) {
                audioRate()->setCurrentIndex(action.mid(1).toInt());
            } else {
                const bool disc = action.startsWith(QLatin1String("cd"));
                QScrollBar* bar = disc ? cdSize() : mpgSize();
                const QString amount = action.mid(disc ? 2 : 3);
                // toInt() reads the sign along with the digits: mpg-30 leaves "-30" and moves 3600
                // to 3570, while mpg=1800 drops the equals sign and sets 1800.
                bar->setValue(amount.startsWith(QLatin1Char('=')) ? amount.mid(1).toInt()
                                                                  : bar->value() + amount.toInt());
            }
            compareWithModel();
        }
        QCOMPARE(result()->text(), expected);
        QCOMPARE(resultColour(), red ? overLimitColour() : Black);
    }
    void mouseClicksOnArrowsAndTrackMoveByTheirSteps() {
        QScrollBar* disc = cdSize();
        QTest::mouseClick(disc, Qt::LeftButton, {},
                          ScrollBarPart(disc, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(disc->value(), 4801);
        QCOMPARE(QApplication::focusWidget(), disc);  // a click gives a scroll bar the focus
        QCOMPARE(control<QLineEdit>("txtCDSize")->text(), QStringLiteral("80:01"));
        QCOMPARE(result()->text(), QStringLiteral("1562 KBit/S"));
        QCOMPARE(control<QLineEdit>("txtMPGSize")->text(), QStringLiteral("60:00"));

        // The track left of the thumb moves by a page, 30 seconds here: 3600 to 3570, shown as
        // 59:30. From here on the local name hides the accessor stream(n).
        QScrollBar* stream = mpgSize();
        QTest::mouseClick(stream, Qt::LeftButton, {},
                          ScrollBarPart(stream, QStyle::SC_ScrollBarSubPage).center());
        QCOMPARE(stream->value(), 3570);
        QCOMPARE(QApplication::focusWidget(), stream);
        QCOMPARE(control<QLineEdit>("txtMPGSize")->text(), QStringLiteral("59:30"));
        QCOMPARE(control<QLineEdit>("txtMPEGSizeinSec")->text(), QStringLiteral("3570"));
        QCOMPARE(control<QLineEdit>("txtCDSize")->text(), QStringLiteral("80:01"));
        compareWithModel();

        // The disc's page is 60 seconds, from 4801 to 4861. The part is measured anew for each
        // click, since the thumb moves with the value.
        QTest::mouseClick(disc, Qt::LeftButton, {},
                          ScrollBarPart(disc, QStyle::SC_ScrollBarAddPage).center());
        QCOMPARE(disc->value(), 4861);
        QTest::mouseClick(stream, Qt::LeftButton, {},
                          ScrollBarPart(stream, QStyle::SC_ScrollBarSubLine).center());
        QCOMPARE(stream->value(), 3569);
        compareWithModel();
    }
    void draggingTheThumbUpdatesTheTextsWhileTheButtonIsDown() {
        QScrollBar* bar = mpgSize();
        const QPoint grip = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        QVERIFY(bar->isSliderDown());

        // Leftwards in steps, into the red, then back to where the drag began.
        int previous = bar->value();
        // Ten moves of four pixels each. During a drag value() follows only while the bar has
        // tracking on. The result turns red at 2532 seconds, so the 40 pixels must cover at least
        // 3600 - 2532 = 1068 seconds.
        for (int offset = -4; offset >= -40; offset -= 4) {
            QTest::mouseMove(bar, grip + QPoint(offset, 0));
            QVERIFY(bar->isSliderDown());
            QVERIFY2(bar->value() < previous, "the thumb did not follow the mouse");
            previous = bar->value();
            compareWithModel();
        }
        QCOMPARE(resultColour(), overLimitColour());
        // Only the colour and the match with the model are required here, not exactly 3600, since
        // one pixel of the track stands for many seconds.
        QTest::mouseMove(bar, grip);
        compareWithModel();
        QCOMPARE(resultColour(), Black);
        // Letting go at the same spot must not move the value once more.
        const QString beforeRelease = result()->text();
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip);
        QVERIFY(!bar->isSliderDown());
        QCOMPARE(result()->text(), beforeRelease);
        compareWithModel();
    }
    // Most one-second steps leave the thumb on its pixel and are not repainted;
    // what the screen shows must still be the picture of the current value.
    void theScrollBarsPictureFollowsEveryStep() {
        QScrollBar* bar = mpgSize();
        QScreen* screen = window->screen();
        // Lets pending paints run, then reads the bar's area off the screen. x() and y() count
        // from the parent, so they fit the window's coordinates as long as the bar is its direct
        // child.
        const auto onScreen = [&] {
            QCoreApplication::processEvents();
            return screen->grabWindow(window->winId(), bar->x(), bar->y(), bar->width(), bar->height())
                .toImage();
        };
        // Walks the stream from 3600 to 3750 and back, one second at a time.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            for (int step = 0; step < 150; ++step) {
                QTest::keyClick(bar, key);
                const QImage shown = onScreen();
                // A forced paint draws the bar for its current value. Had the bar skipped a paint
                // it needed, the new grab would differ from the one taken before.
                bar->repaint();
                QCOMPARE(onScreen(), shown);
            }
        }
    }
    // The values count from 4800 and 3600. Right and Down add one and Left and Up take one away, a
    // page is 60 for the disc and 30 for the stream, and Home and End go to the limits, 4000 and
    // 7200 or 1 and 7200.
    void scrollBarKeysMoveAsTheArrowsDo_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("disc");
        QTest::addColumn<int>("stream");
        QTest::newRow("Right") << int(Qt::Key_Right) << 4801 << 3601;
        QTest::newRow("Left") << int(Qt::Key_Left) << 4799 << 3599;
        QTest::newRow("Down") << int(Qt::Key_Down) << 4801 << 3601;
        QTest::newRow("Up") << int(Qt::Key_Up) << 4799 << 3599;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 4740 << 3570;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 4860 << 3630;
        QTest::newRow("Home") << int(Qt::Key_Home) << 4000 << 1;
        QTest::newRow("End") << int(Qt::Key_End) << 7200 << 7200;
    }
    void scrollBarKeysMoveAsTheArrowsDo() {
        QFETCH(int, key);
        QFETCH(int, disc);
        QFETCH(int, stream);
        // The key travels through the data table as an int, so it is cast back here.
        QTest::keyClick(cdSize(), Qt::Key(key));
        QCOMPARE(cdSize()->value(), disc);
        QTest::keyClick(mpgSize(), Qt::Key(key));
        QCOMPARE(mpgSize()->value(), stream);
        compareWithModel();
    }
    void spaceTogglesABoxAndArrowsChangeTheList() {
        stream(1)->setFocus();
        QTest::keyClick(stream(1), Qt::Key_Space);
        QVERIFY(!stream(1)->isChecked());
        // The same 1710 that a mouse click on this box gives.
        QCOMPARE(result()->text(), QStringLiteral("1710 KBit/S"));
        audioRate()->setFocus();
        // From entry 1, one Down leads to 2 and the two Ups below lead to 0.
        QTest::keyClick(audioRate(), Qt::Key_Down);
        QCOMPARE(audioRate()->currentIndex(), 2);
        compareWithModel();
        QTest::keyClick(audioRate(), Qt::Key_Up);
        QTest::keyClick(audioRate(), Qt::Key_Up);
        QCOMPARE(audioRate()->currentIndex(), 0);
        compareWithModel();
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<WindowInputTest>(argc, argv);
}

#include "window_input_test.moc"
