// SPDX-License-Identifier: MIT
// Where each control stands, what it says and in which font, and that each
// text fits its rectangle.
#include "window_test_case.h"

#include "design_places.h"
#include "window_design.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace {

// Compares the window as Qt has laid it out with its design: places, tips, stacking order, texts,
// fonts and the room for each text. Expected places come from DesignPlaces, turned into QRect by
// ToQRect, and the stacking test walks the Controls table, while other expectations are literals
// in the tests. FirstInstalled picks the face a label should be using on this machine, since the
// installed fonts differ between systems. The last test also changes the list, the boxes and the
// stream length, and its final checks depend on that order.
QRect ToQRect(const DesignRect& place) {
    return {place.left, place.top, place.width, place.height};
}

// The first of `faces` that is installed.
QString FirstInstalled(const QStringList& faces) {
    // The order of the faces is the order of preference. With none installed the result is an
    // empty string, which the callers test for before they compare families.
    const QStringList installed = QFontDatabase::families();
    for (const QString& face : faces) {
        if (installed.contains(face)) {
            return face;
        }
    }
    return {};
}

}  // namespace

class WindowLayoutTest : public WindowTestCase {
    Q_OBJECT

  private Q_SLOTS:
    void theWindowOpensWithTheComputedResultAndTheDesignedState() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Ovinta"));
        QCOMPARE(control<QLineEdit>("txtCDSize")->text(), QStringLiteral("80:00"));
        QCOMPARE(control<QLineEdit>("txtMPGSize")->text(), QStringLiteral("60:00"));
        QCOMPARE(control<QLineEdit>("txtMPEGSizeinSec")->text(), QStringLiteral("3600"));
        // The bars hold seconds and the fields show them: 4800 / 60 gives 80:00 and 3600 / 60
        // gives 60:00, while the third field shows the 3600 unconverted.
        QCOMPARE(cdSize()->value(), 4800);
        QCOMPARE(mpgSize()->value(), 3600);
        QVERIFY(stream(1)->isChecked());
        QVERIFY(stream(2)->isChecked());
        QCOMPARE(audioRate()->currentIndex(), 1);
        QCOMPARE(audioRate()->currentText(), QStringLiteral("128 KBit/S"));
        QCOMPARE(result()->text(), QStringLiteral("1561 KBit/S"));
        QCOMPARE(resultColour(), Black);
        QCOMPARE(QApplication::focusWidget(), cdSize());
    }
    void theWindowHasAFixedClientAreaAndOnlyACloseButton() {
        const QSize designed(DesignWindowWidth, DesignWindowHeight);
        QCOMPARE(window->size(), designed);
        // Equal minimum and maximum sizes leave nothing to resize. Widget sizes exclude the title
        // bar and the frame.
        QCOMPARE(window->minimumSize(), designed);
        QCOMPARE(window->maximumSize(), designed);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(window->windowIcon().availableSizes().contains(QSize(16, 16)));
        QVERIFY(window->windowIcon().availableSizes().contains(QSize(32, 32)));
    }
    void everyControlStandsAtItsPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("toolTip");  // null: any
        for (const DesignPlace& design : DesignPlaces) {
            // A null pointer becomes a null string, but an empty text becomes an empty string that
            // is not null. The test tells them apart: the first accepts any tip that has text, the
            // second demands that there is none.
            QTest::newRow(design.name) << QString::fromLatin1(design.name) << ToQRect(design.place)
                                       << (design.toolTip ? QString::fromUtf8(design.toolTip) : QString());
        }
    }
    void everyControlStandsAtItsPlace() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, toolTip);
        auto* widget = window->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
        if (toolTip.isNull()) {
            QVERIFY(!widget->toolTip().isEmpty());
        } else {
            QCOMPARE(widget->toolTip(), toolTip);
        }
        // Resting the mouse asks for the tip as a help event; what shows is what counts.
        QToolTip::hideText();
        const QPoint middle = widget->rect().center();
        QHelpEvent rest(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
        // sendEvent() delivers at once, so the tip can be read on the next line without running
        // the event loop.
        QApplication::sendEvent(widget, &rest);
        // A control without a tip must not bring one up: both sides are then empty.
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), widget->toolTip());
        QVERIFY(widget->isVisible());
        QVERIFY(widget->isEnabled());
    }
    // Headings reach a pixel or two into the controls below them: there the
    // control lies over the heading, drawn over it and taking the press.
    void labelsLieBeneathTheControlsTheyReachInto() {
        QStringList overlaps;
        for (const ovinta::design::ControlDesign& label : ovinta::design::Controls) {
            if (label.kind != ovinta::design::ControlKind::Label) {
                continue;
            }
            for (const ovinta::design::ControlDesign& other : ovinta::design::Controls) {
                const QRect overlap = FindControl(*window, label.id)->geometry().intersected(
                    FindControl(*window, other.id)->geometry());
                // Labels are skipped as partners, which also drops the pair of a label with
                // itself.
                if (other.kind == ovinta::design::ControlKind::Label || overlap.isEmpty()) {
                    continue;
                }
                overlaps << Text(label.name) + QLatin1Char('/') + Text(other.name);
                QWidget* control = FindControl(*window, other.id);
                // childAt() takes window coordinates and returns the topmost visible child at that
                // point. This may be a widget inside a composite control, hence the isAncestorOf()
                // alternative.
                QWidget* there = window->childAt(overlap.center());
                QVERIFY2(there == control || control->isAncestorOf(there),
                         qPrintable(Text(label.name) + QStringLiteral(" lies over ") + Text(other.name)));
            }
        }
        // Without any overlap the loops would check nothing and pass, so at least four must have
        // been found.
        QVERIFY2(overlaps.size() >= 4, qPrintable(overlaps.join(QLatin1Char(' '))));
    }
    void thePictureIsShownAtItsOwnSizeWithAToolTip() {
        auto* picture = control<QLabel>("Image1");
        QCOMPARE(picture->geometry(), QRect(8, 152, 32, 97));
        // The size is taken in logical pixels, so a pixmap of 64 by 194 with a device pixel ratio
        // of 2 also counts as 32 by 97.
        QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), QSize(32, 97));
        QVERIFY(!picture->toolTip().isEmpty());
        QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
    }
    void theLabelsCarryTheirTextsAndFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("lblX(0)") << "lblX(0)" << QStringLiteral("Länge des Rohlings") << true;
        QTest::newRow("lblX(1)") << "lblX(1)" << QStringLiteral("Länge des MPEG-Streams") << true;
        QTest::newRow("lblX(2)") << "lblX(2)" << QStringLiteral("Verwendete Streams") << true;
        QTest::newRow("lblX(3)") << "lblX(3)" << QStringLiteral("Bitrate Audio") << true;
        // The two format hints are the labels that are not bold.
        QTest::newRow("lblX(4)") << "lblX(4)" << QStringLiteral("mm:ss") << false;
        QTest::newRow("lblX(5)") << "lblX(5)" << QStringLiteral("ssss") << false;
        QTest::newRow("lblX(6)") << "lblX(6)" << QStringLiteral("Bitrate Video") << true;
    }
    void theLabelsCarryTheirTextsAndFonts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        auto* label = window->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        // QFontInfo tells which font Qt really draws with; the QFont itself would only repeat what
        // was asked for, even if that face is missing.
        const QFontInfo used(label->font());
        // The designed face, or the first installed of those with its metrics.
        const QString face = FirstInstalled({QStringLiteral("MS Sans Serif"),
                                             QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                             QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        QVERIFY2(!face.isEmpty(), "none of the window's faces is installed");
        QCOMPARE(used.family(), face);
        QCOMPARE(used.pixelSize(), 11);
        QCOMPARE(used.bold(), bold);
        QVERIFY(!used.italic());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // The label fills its own rectangle with the button colour, where a plain QLabel lets its
        // parent's background show through.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::ButtonText));
    }
    void theResultLabelIsCentredSunkenAndLarge() {
        QVERIFY(result()->alignment().testFlag(Qt::AlignHCenter));
        QCOMPARE(result()->frameShape(), QFrame::Panel);
        QCOMPARE(result()->frameShadow(), QFrame::Sunken);
        const QString face = FirstInstalled({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                             QStringLiteral("Arimo"), QStringLiteral("Helvetica")});
        QVERIFY2(!face.isEmpty(), "none of the result's faces is installed");
        QCOMPARE(QFontInfo(result()->font()).family(), face);
        QCOMPARE(QFontInfo(result()->font()).pixelSize(), 19);
        // Bold belongs to a result over the ceiling, as the last test shows; the opening 1561 is
        // below it.
        QVERIFY(!QFontInfo(result()->font()).bold());
    }
    // The widest text each control can ever show, measured with the font in use.
    void everyTextFitsItsRectangle() {
        // Compares the advance width and the line height with the room; boundingRect() serves only
        // the message. The warning names the control and the text, since a failing QVERIFY at the
        // call shows just the expression.
        const auto fits = [](QWidget* widget, const QString& text, QRect room) {
            const QFontMetrics metrics(widget->font());
            const QRect needed = metrics.boundingRect(text);
            if (metrics.horizontalAdvance(text) > room.width() || metrics.height() > room.height()) {
                qWarning() << widget->objectName() << text << "needs" << needed.size() << "has"
                           << room.size();
                return false;
            }
            return true;
        };
        for (int index = 0; index < 7; ++index) {
            // The buffer behind qPrintable() lasts only to the end of this statement, so the name
            // can be passed on but not kept.
            auto* label = control<QLabel>(qPrintable(QStringLiteral("lblX(%1)").arg(index)));
            QVERIFY(fits(label, label->text(), label->contentsRect()));
        }
        for (const char* name : {"txtCDSize", "txtMPGSize", "txtMPEGSizeinSec"}) {
            auto* field = control<QLineEdit>(name);
            const QRect contents = LineEditContents(field);
            const int lineEditMargin = 2;  // QLineEdit's own inner margin on each side
            // The scroll bars end at 7200 seconds, which is 120:00, and the seconds field needs no
            // more than four digits, so this text covers all three. The adjustment takes two
            // pixels off each side, four in all.
            QVERIFY(fits(field, QStringLiteral("120:00"),
                         contents.adjusted(lineEditMargin, 0, -lineEditMargin, 0)));
        }
        for (int index : {1, 2}) {
            // The size hint counts the box and the gap beside it as well as the caption.
            QVERIFY2(stream(index)->sizeHint().width() <= stream(index)->width(), "check box caption is cut");
        }
        for (int row = 0; row < audioRate()->count(); ++row) {
            // Each entry becomes the current one in turn, and the last stays chosen. The check
            // further down is not disturbed by this, because with both boxes off the rate does not
            // count.
            audioRate()->setCurrentIndex(row);
            QVERIFY2(audioRate()->sizeHint().width() <= audioRate()->width(), "list entry is cut");
        }
        // The widest result is the ceiling with no audio track, in bold.
        stream(1)->setChecked(false);
        stream(2)->setChecked(false);
        // One second is the shortest stream, so the result is far over the ceiling and the label
        // shows 2600 in bold. The measuring has to come after this step, because fits() uses the
        // font the label has at that moment.
        mpgSize()->setValue(1);
        QCOMPARE(result()->text(), QStringLiteral("2600 KBit/S"));
        QVERIFY(QFontInfo(result()->font()).bold());
        QVERIFY(fits(result(), result()->text(), result()->contentsRect()));
    }
};

// The .moc include below supplies the meta-object code that a class with Q_OBJECT in a source file
// needs to link.
int main(int argc, char* argv[]) {
    return RunWindowTest<WindowLayoutTest>(argc, argv);
}

#include "window_layout_test.moc"
