// SPDX-License-Identifier: MIT
// The result legible in every desktop's colour scheme, the ceiling told by
// more than its colour, and the scheme followed while the window is open.
#include "window_test_case.h"

#include "colour_contrast.h"
#include "qt_colour.h"
#include "window_pixels.h"

#include <QFontInfo>
#include <QLineEdit>

#include <cmath>

namespace {

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

// A desktop's scheme: `palette` with the window's and the buttons' face and
// text in the colours given.
QPalette SchemeWithFace(QPalette palette, const QColor& face, const QColor& faceText) {
    for (auto role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(role, face);
    }
    for (auto role : {QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, faceText);
    }
    return palette;
}

}  // namespace

class WindowColoursTest : public WindowTestCase {
    Q_OBJECT

  private Q_SLOTS:
    // A change of the desktop's colours reaches the window while it is open.
    void theWindowFollowsANewSystemPalette() {
        const QPalette previous = QApplication::palette();
        QPalette changed = previous;
        changed.setColor(QPalette::Button, QColor(225, 235, 245));
        changed.setColor(QPalette::ButtonText, QColor(20, 30, 40));
        QApplication::setPalette(changed);
        QCoreApplication::processEvents();
        mpgSize()->setValue(1800);  // over the ceiling
        QCOMPARE(control<QLabel>("lblX(0)")->palette().color(QPalette::Window), QColor(225, 235, 245));
        QCOMPARE(control<QLabel>("lblX(0)")->palette().color(QPalette::WindowText), QColor(20, 30, 40));
        QCOMPARE(control<QLineEdit>("txtCDSize")->palette().color(QPalette::Base), QColor(225, 235, 245));
        QCOMPARE(resultColour(), ovinta::ToQColor(ovinta::ResultColoursOn({225, 235, 245}).overLimit));
        QApplication::setPalette(previous);
        QCoreApplication::processEvents();
        mpgSize()->setValue(3600);
        QCOMPARE(resultColour(), Black);
        QCOMPARE(control<QLabel>("lblX(0)")->palette().color(QPalette::Window),
                 previous.color(QPalette::Button));
    }
    void contrastRatiosAreThoseOfWcag_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << Black << White << 21.0;
        QTest::newRow("white on white") << White << White << 1.0;
        QTest::newRow("red on white") << Red << White << 3.998;
        QTest::newRow("red on black") << Red << Black << 5.252;
        QTest::newRow("black on Breeze Dark's face") << Black << QColor(49, 54, 59) << 1.722;
    }
    void contrastRatiosAreThoseOfWcag() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY(std::abs(ovinta::ContrastRatio(first, second) - ratio) < 0.005);
        QVERIFY(std::abs(ovinta::ContrastRatio(second, first) - ratio) < 0.005);
    }
    // The plain result is black or white, whichever is the more legible; the
    // ceiling the nearest red that is legible as normal text, the design's
    // only where it is itself. The scheme changes while the window is open, as
    // a desktop's does.
    void theResultIsLegibleInEveryColourScheme_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("faceText");
        QTest::addColumn<QColor>("plainColour");
        QTest::addColumn<bool>("keepsRed");
        QTest::newRow("the design's light face") << QColor(240, 240, 240) << Black << Black << false;
        QTest::newRow("Windows' classic face") << QColor(212, 208, 200) << Black << Black << false;
        QTest::newRow("Breeze Dark") << QColor(49, 54, 59) << QColor(252, 252, 252) << White << false;
        QTest::newRow("qt6ct darker") << QColor(66, 66, 69) << QColor(210, 210, 210) << White << false;
        QTest::newRow("a mid grey") << QColor(150, 150, 150) << Black << Black << false;
        QTest::newRow("high-contrast black") << Black << White << White << true;
        QTest::newRow("high-contrast white") << White << Black << Black << false;
    }
    void theResultIsLegibleInEveryColourScheme() {
        QFETCH(QColor, face);
        QFETCH(QColor, faceText);
        QFETCH(QColor, plainColour);
        QFETCH(bool, keepsRed);
        const QPalette previous = QApplication::palette();
        QApplication::setPalette(SchemeWithFace(previous, face, faceText));
        QCoreApplication::processEvents();

        const QColor background = result()->palette().color(result()->backgroundRole());
        QCOMPARE(background, face);
        QCOMPARE(resultColour(), plainColour);  // followed at once, before any input
        const double plainContrast = ovinta::ContrastRatio(resultColour(), background);
        mpgSize()->setValue(1);
        const QColor overLimit = resultColour();
        const double overLimitContrast = ovinta::ContrastRatio(overLimit, background);
        qInfo("%s: plain %s at %.2f:1, over the limit %s at %.2f:1", QTest::currentDataTag(),
              qPrintable(plainColour.name()), plainContrast, qPrintable(overLimit.name()), overLimitContrast);
        QVERIFY(plainContrast >= ovinta::NormalTextContrast);
        QVERIFY(overLimitContrast >= ovinta::NormalTextContrast);
        QCOMPARE(overLimit == Red, keepsRed);
        QCOMPARE(overLimit, ovinta::ToQColor(ovinta::ResultColoursOn(ovinta::ToRgb(face)).overLimit));
        // Still a full red, lightened or darkened only: never mistaken for the plain result.
        QCOMPARE(overLimit.hslHue(), 0);
        QCOMPARE(overLimit.hslSaturation(), 255);

        QApplication::setPalette(previous);
        QCoreApplication::processEvents();
        QCOMPARE(resultColour(), overLimitColour());
        mpgSize()->setValue(3600);
        QCOMPARE(resultColour(), Black);
    }
    // At 2533 s and at 2532 s the stream gives the same text, computed and
    // at the ceiling: what tells them apart besides the colour is in the
    // shapes of the pixels, whatever the scheme.
    void theCeilingIsBoldAsWellAsRedInEveryScheme_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("faceText");
        QTest::addColumn<QColor>("field");
        QTest::addColumn<bool>("onField");
        QTest::newRow("the design's light face") << QColor(240, 240, 240) << Black << White << false;
        QTest::newRow("qt6ct darker") << QColor(66, 66, 69) << QColor(210, 210, 210) << QColor(48, 48, 50)
                                      << false;
        QTest::newRow("a mid grey with a dark field") << QColor(107, 107, 107) << White << QColor(59, 59, 59)
                                                      << true;
        QTest::newRow("high-contrast black") << Black << White << Black << false;
    }
    void theCeilingIsBoldAsWellAsRedInEveryScheme() {
        QFETCH(QColor, face);
        QFETCH(QColor, faceText);
        QFETCH(QColor, field);
        QFETCH(bool, onField);
        QPalette scheme = SchemeWithFace(QApplication::palette(), face, faceText);
        scheme.setColor(QPalette::Base, field);
        scheme.setColor(QPalette::Text, faceText);
        QApplication::setPalette(scheme);
        QCoreApplication::processEvents();

        mpgSize()->setValue(2533);
        QCOMPARE(result()->text(), QStringLiteral("2344 KBit/S"));
        QVERIFY(!QFontInfo(result()->font()).bold());
        QCOMPARE(result()->toolTip(), QStringLiteral("Video-Bitrate zum Füllen des Rohlings"));
        const Ink computed = InkOf(result()->grab(result()->contentsRect()).toImage());
        QCOMPARE(computed.ground, face);
        mpgSize()->setValue(2532);
        QCOMPARE(result()->text(), QStringLiteral("2344 KBit/S"));
        QVERIFY(QFontInfo(result()->font()).bold());
        QVERIFY(result()->toolTip().startsWith(QStringLiteral("Obergrenze")));
        const Ink ceiling = InkOf(result()->grab(result()->contentsRect()).toImage());
        qInfo("%s: %d ink pixels computed, %d at the ceiling", QTest::currentDataTag(), computed.pixels,
              ceiling.pixels);
        QVERIFY(computed.pixels > 100);
        QVERIFY2(ceiling.pixels > computed.pixels * 6 / 5, "the ceiling's strokes are not heavier");

        // Its red reads on its ground, and still looks red.
        QCOMPARE(ceiling.ground, onField ? field : face);
        QVERIFY(ovinta::ContrastRatio(resultColour(), ceiling.ground) >= ovinta::NormalTextContrast);
        QVERIFY(ovinta::Chroma(ovinta::ToRgb(resultColour())) >= ovinta::RecognisableChroma);
        compareWithModel();
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<WindowColoursTest>(argc, argv);
}

#include "window_colours_test.moc"
