// SPDX-License-Identifier: MIT
// Thousands of random clicks, keys and moves, each followed by the check
// that the window shows what the model gives.
#include "window_test_case.h"

#include <QRandomGenerator>

// Takes a window through up to 3000 steps drawn from one seeded generator and compares it with the
// model after each. A step clicks a check box, changes the audio rate, or moves one of the two
// scroll bars by mouse, key or value. The seed is printed before the first step, and changing the
// number or order of the draws makes an old seed give another walk.
class WindowRandomWalkTest : public WindowTestCase {
    Q_OBJECT

  private Q_SLOTS:
    // A new walk each run; OVINTA_RANDOM_SEED replays the one a run printed.
    void thousandsOfRandomUserActionsAlwaysAgreeWithTheModel() {
        quint32 seed = QRandomGenerator::global()->generate();
        if (qEnvironmentVariableIsSet("OVINTA_RANDOM_SEED")) {
            bool isNumber = false;
            // toUInt() clears isNumber for an empty, negative or too large text as well as for
            // letters.
            seed = qEnvironmentVariable("OVINTA_RANDOM_SEED").toUInt(&isNumber);
            QVERIFY2(isNumber, "OVINTA_RANDOM_SEED is no number from 0 to 4294967295");
        }
        qInfo("random actions, seed %u: OVINTA_RANDOM_SEED=%u replays them", seed, seed);
        QRandomGenerator random(seed);
        const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                            QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage};
        const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        for (int step = 0; step < 3000; ++step) {
            QScrollBar* bar = random.bounded(2) ? cdSize() : mpgSize();
            switch (random.bounded(6)) {
                case 0:
                    QTest::mouseClick(stream(1 + random.bounded(2)), Qt::LeftButton);
                    break;
                case 1:
                    audioRate()->setCurrentIndex(random.bounded(6));
                    break;
                case 2:
                    QTest::mouseClick(bar, Qt::LeftButton, {},
                                      ScrollBarPart(bar, parts[random.bounded(4)]).center());
                    break;
                case 3:
                    QTest::keyClick(bar, keys[random.bounded(6)]);
                    break;
                case 4:
                    // bounded() leaves out its upper end, so the + 1 lets the maximum be drawn:
                    // for 4000 to 7200 it draws 0 to 3200.
                    bar->setValue(bar->minimum() + random.bounded(bar->maximum() - bar->minimum() + 1));
                    break;
                default:
                    QTest::keyClick(audioRate(), random.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
                    break;
            }
            compareWithModel();
            // A check that fails inside compareWithModel() returns from that method only, so the
            // walk has to ask before it goes on.
            if (QTest::currentTestFailed()) {
                qWarning("failed after step %d of seed %u", step, seed);
                return;
            }
        }
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<WindowRandomWalkTest>(argc, argv);
}

#include "window_random_walk_test.moc"
