// SPDX-License-Identifier: MIT
#include "main_window.h"
#include "design_places.h"
#include "fill_bitrate.h"
#include "qt_colour.h"
#include "window_behaviour.h"
#include "window_controls.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <memory>

using ovinta::MainWindow;
using ovinta::design::ControlId;

namespace {

// Runs the real main window under Qt Test and holds what it shows against two references: literal
// values written in the tests, and the model's own answer for the same control positions. Qt Test
// calls init before and cleanup after each test row, so the rows share no window, only application
// state such as the palette, the clipboard and the default locale. Tests drive the controls by
// value, mouse or key, then read texts, colours, fonts or drawn pixels back from the widgets.
// compareWithModel is the common check: it rebuilds the model's state from the controls and
// compares the derived outputs.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Expected values are compared exactly, so Red is the full (255, 0, 0) and nothing near it; the
// keepsRed column of the legibility test depends on that.
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

// The first of `faces` that is installed.
QString FirstInstalled(const QStringList& faces) {
    const QStringList installed = QFontDatabase::families();
    // The order of `faces` is the order of preference, so the loop runs over them and not over the
    // installed families. With Arial missing and Liberation Sans and Arimo both present,
    // Liberation Sans is returned.
    for (const QString& face : faces) {
        if (installed.contains(face)) {
            return face;
        }
    }
    // An empty name means that none is installed. Callers check for it first, so that a machine
    // without the fonts fails with a clear message and not with a puzzling mismatch of names.
    return {};
}

// A desktop's scheme: `palette` with the window's and the buttons' face and
// text in the colours given.
QPalette SchemeWithFace(QPalette palette, const QColor& face, const QColor& faceText) {
    // setColor without a colour group sets the active, inactive and disabled groups alike, so the
    // scheme holds whether or not the window is active. Base and Text stay as they came; a test
    // that needs them sets them itself.
    for (auto role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(role, face);
    }
    for (auto role : {QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, faceText);
    }
    return palette;
}

}  // namespace

// Private slots are the tests, run in the order of their declaration; a slot named like another
// plus `_data` supplies its rows. Helpers must stay outside the slots section, or Qt Test would
// run them as tests.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

    // Looks the control up by its object name in whatever window is current at the time of the
    // call. The helpers therefore go on working after a test replaces `window`, while a widget
    // pointer kept from before would dangle. Names such as "cbStream(1)" include their
    // parentheses.
    template <typename T>
    T* control(const char* name) const {
        return FindControl<T>(*window, QLatin1String(name));
    }
    QScrollBar* cdSize() const { return control<QScrollBar>("scrCDSize"); }
    QScrollBar* mpgSize() const { return control<QScrollBar>("scrMPGSize"); }
    // Indices count from 1, as in the object names. Only 1 gives the first box; any other value
    // gives the second.
    QCheckBox* stream(int index) const {
        return control<QCheckBox>(index == 1 ? "cbStream(1)" : "cbStream(2)");
    }
    QComboBox* audioRate() const { return control<QComboBox>("cbAudioBR"); }
    QLabel* result() const { return control<QLabel>("lblResult"); }
    QColor resultColour() const { return result()->palette().color(QPalette::WindowText); }
    // The model's colours of the result on the ground it stands on now.
    ovinta::ResultColours modelColours() const {
        // The ground is read through the label's background role and not taken to be the button
        // face, because at the ceiling the result may stand on the field colour instead, as the
        // mid-grey row of the ceiling test expects.
        return ovinta::ResultColoursOn(ovinta::ToRgb(result()->palette().color(result()->backgroundRole())));
    }
    QColor overLimitColour() const { return ovinta::ToQColor(modelColours().overLimit); }

    // What the model shows for the controls as they stand now, read here
    // from the controls themselves: every field, the result's text, colour
    // and description.
    void compareWithModel() const {
        // The state is built from the widgets alone, so an update the window missed shows up as a
        // difference. The casts to 16 bits lose nothing: both bars end at 7200, far below 32767.
        const ovinta::behaviour::WindowState state{static_cast<std::int16_t>(cdSize()->value()),
                                                   static_cast<std::int16_t>(mpgSize()->value()),
                                                   stream(1)->isChecked(),
                                                   stream(2)->isChecked(),
                                                   audioRate()->currentIndex(),
                                                   false};
        const ovinta::behaviour::WindowUpdate expected = ovinta::behaviour::Refresh(state);
        // Without this count the loop would pass on an empty list. A failing QCOMPARE returns from
        // this helper only and marks the test as failed; the caller runs on, so a long loop has to
        // ask QTest::currentTestFailed itself.
        QCOMPARE(expected.fields.size(), std::size_t{3});
        for (const ovinta::behaviour::FieldText& field : expected.fields) {
            QCOMPARE(FindControl<QLineEdit>(*window, field.field)->text(), Text(field.text));
        }
        // The result is tested before it is dereferenced below; a full refresh has to carry one.
        QVERIFY(expected.result);
        QCOMPARE(result()->text(), Text(expected.result->text));
        // The model says only whether the limit is exceeded. The colour that goes with it depends
        // on the ground, so it is worked out here for the present palette.
        const ovinta::ResultColours colours = modelColours();
        QCOMPARE(resultColour(),
                 ovinta::ToQColor(expected.result->overLimit ? colours.overLimit : colours.normal));
        QCOMPARE(result()->accessibleDescription(), Text(expected.result->description));
        QCOMPARE(result()->toolTip(), Text(expected.result->toolTip));
        QCOMPARE(result()->font().weight(), expected.result->weight);
    }

    // The result as drawn: its ground, the commonest colour inside its
    // frame, and how many pixels there are ink, far from the ground, whatever
    // the two colours are.
    struct DrawnResult {
        QColor ground;
        int inkPixels;
    };
    DrawnResult drawnResult() const {
        // Grabbing only the contents rectangle keeps the sunken frame's light and dark lines out
        // of the count.
        const QImage image = result()->grab(result()->contentsRect()).toImage();
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ++counts[image.pixel(x, y)];
            }
        }
        // Zero is only a start value: counts.value gives 0 for a colour that does not occur, so
        // the first real colour already beats it. The background wins because the strokes and
        // their smoothed edges cover less area.
        QRgb ground = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > counts.value(ground)) {
                ground = it.key();
            }
        }
        // The sum of the three channel differences, from 0 for the same colour to 765 between
        // black and white.
        const auto distance = [ground](QRgb pixel) {
            return std::abs(qRed(pixel) - qRed(ground)) + std::abs(qGreen(pixel) - qGreen(ground)) +
                   std::abs(qBlue(pixel) - qBlue(ground));
        };
        // The colour farthest from the ground stands for the full text colour, which makes the
        // threshold below relative. Black on (240, 240, 240) gives 720, so a smoothed edge pixel
        // counts as ink only beyond 360; dark red on the same ground gets a threshold of its own.
        int farthest = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            farthest = std::max(farthest, distance(it.key()));
        }
        int ink = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            // The comparison is strict, so a label of one single colour has farthest 0 and no ink
            // at all, rather than counting its whole area.
            ink += distance(it.key()) > farthest / 2 ? it.value() : 0;
        }
        return {QColor(ground), ink};
    }

    // Asks the bar's style where an arrow, the track or the thumb lies, in the bar's own
    // coordinates, ready for QTest::mouseClick. The option is filled by hand since QScrollBar's
    // initStyleOption is protected. It describes the bar at this moment: once the value changes
    // the thumb and the track parts move, so the rectangle must be asked for anew before each
    // click.
    QRect scrollBarPart(QScrollBar* bar, QStyle::SubControl part) const {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    }

  private Q_SLOTS:
    // Gives each row a window in its opening state, disc 4800 and stream 3600, on which the
    // literal expectations rest. Waiting for activation matters as well as exposure:
    // QApplication::focusWidget is null while no window of the application is active, and the
    // focus tests would fail.
    void init() {
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        // The window goes before the palette is reset, so it has no part in that last change of
        // colours.
        window.reset();
        QApplication::setPalette(QPalette());  // a failed check may leave a scheme behind
    }

    // init has already shown the window, so these are the values after the load step. The numbers
    // belong together: 80:00 is 4800 s, 60:00 is 3600 s, and list entry 1 is 128 KBit/S, which
    // with both streams in use gives 1561.
    void theWindowOpensWithTheComputedResultAndTheDesignedState() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Ovinta"));
        QCOMPARE(control<QLineEdit>("txtCDSize")->text(), QStringLiteral("80:00"));
        QCOMPARE(control<QLineEdit>("txtMPGSize")->text(), QStringLiteral("60:00"));
        QCOMPARE(control<QLineEdit>("txtMPEGSizeinSec")->text(), QStringLiteral("3600"));
        QCOMPARE(cdSize()->value(), 4800);
        QCOMPARE(mpgSize()->value(), 3600);
        QVERIFY(stream(1)->isChecked());
        QVERIFY(stream(2)->isChecked());
        QCOMPARE(audioRate()->currentIndex(), 1);
        QCOMPARE(audioRate()->currentText(), QStringLiteral("128 KBit/S"));
        QCOMPARE(result()->text(), QStringLiteral("1561 KBit/S"));
        QCOMPARE(resultColour(), Black);
        // The focus starts at the disc's scroll bar, the first stop of the Tab cycle; the Tab test
        // below starts from there too.
        QCOMPARE(QApplication::focusWidget(), cdSize());
    }

    void theWindowHasAFixedClientAreaAndOnlyACloseButton() {
        // Size, minimum and maximum agree, which is what makes the window impossible to resize;
        // the size alone would not show it.
        QCOMPARE(window->size(), QSize(180, 263));
        QCOMPARE(window->minimumSize(), QSize(180, 263));
        QCOMPARE(window->maximumSize(), QSize(180, 263));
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
            // A null tool tip travels through the row as a null QString and means that some tip
            // must be there, whatever its words. An empty literal gives a QString that is empty
            // but not null and means exactly no tip, so the two must not be merged.
            QTest::newRow(design.name) << QString::fromLatin1(design.name) << design.place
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
        // The help event carries the position twice, in the widget's coordinates and in the
        // screen's. sendEvent delivers it before it returns, so the tip can be read on the next
        // line.
        QHelpEvent rest(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
        QApplication::sendEvent(widget, &rest);
        // Works in both directions: a control with a tip must show that text, and for one without
        // a tip both sides are empty, so no foreign tip may appear.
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
                // Pairs of labels are passed over, which also covers a label paired with itself,
                // where the overlap would be its whole area.
                if (other.kind == ovinta::design::ControlKind::Label || overlap.isEmpty()) {
                    continue;
                }
                overlaps << Text(label.name) + QLatin1Char('/') + Text(other.name);
                QWidget* control = FindControl(*window, other.id);
                // childAt answers with the topmost visible child at the point, so it tells the
                // stacking order that drawing and mouse presses follow. It may be an inner widget
                // of a composite control, which is why the next check also accepts a descendant.
                QWidget* there = window->childAt(overlap.center());
                QVERIFY2(there == control || control->isAncestorOf(there),
                         qPrintable(Text(label.name) + QStringLiteral(" lies over ") + Text(other.name)));
            }
        }
        // Guards against an empty success: if the geometry changed so that nothing overlapped, the
        // loop above would check nothing and still pass.
        QVERIFY2(overlaps.size() >= 4, qPrintable(overlaps.join(QLatin1Char(' '))));
    }

    void thePictureIsShownAtItsOwnSizeWithAToolTip() {
        auto* picture = control<QLabel>("Image1");
        QCOMPARE(picture->geometry(), QRect(8, 152, 32, 97));
        // The pixmap's size is compared after division by its device pixel ratio, so a picture
        // held in more pixels for a dense screen still counts as 32 by 97. Equal to the label's
        // geometry, it is shown without scaling.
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
        // The two unit labels are the only ones that are not bold; the five headings are.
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
        // QFontInfo tells which font was really matched, while QFont would only repeat the
        // request. A substituted face would pass unnoticed if the label's font were asked
        // directly.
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
        // The label must paint its own ground, since a label does not fill its background by
        // default; only then does the Window colour checked next appear on screen.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::ButtonText));
    }

    // A change of the desktop's colours reaches the window while it is open.
    void theWindowFollowsANewSystemPalette() {
        const QPalette previous = QApplication::palette();
        QPalette changed = previous;
        changed.setColor(QPalette::Button, QColor(225, 235, 245));
        changed.setColor(QPalette::ButtonText, QColor(20, 30, 40));
        QApplication::setPalette(changed);
        // Lets events queued by the palette change reach the widgets before anything is compared.
        QCoreApplication::processEvents();
        mpgSize()->setValue(1800);  // over the ceiling
        QCOMPARE(control<QLabel>("lblX(0)")->palette().color(QPalette::Window), QColor(225, 235, 245));
        QCOMPARE(control<QLabel>("lblX(0)")->palette().color(QPalette::WindowText), QColor(20, 30, 40));
        // The text fields are expected on the button face, not on the scheme's own Base colour, so
        // their Base role has to follow Button.
        QCOMPARE(control<QLineEdit>("txtCDSize")->palette().color(QPalette::Base), QColor(225, 235, 245));
        QCOMPARE(resultColour(), ovinta::ToQColor(ovinta::ResultColoursOn({225, 235, 245}).overLimit));
        QApplication::setPalette(previous);
        QCoreApplication::processEvents();
        // 3600 s brings the result back below the ceiling, and on the restored light face the
        // plain colour is black again. That shows that nothing of the changed scheme stays behind.
        mpgSize()->setValue(3600);
        QCOMPARE(resultColour(), Black);
        QCOMPARE(control<QLabel>("lblX(0)")->palette().color(QPalette::Window),
                 previous.color(QPalette::Button));
    }

    void contrastRatiosAreThoseOfWcag_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        // WCAG divides the lighter luminance plus 0.05 by the darker plus 0.05. Black and white
        // give 1.05 / 0.05 = 21. Red has luminance 0.2126, hence 1.05 / 0.2626 = 3.998 on white
        // and 0.2626 / 0.05 = 5.252 on black.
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
        // The expected ratios are rounded to three decimals, so the tolerance is half a hundredth.
        // Both orders are tried because the ratio must not depend on which colour is the text.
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
        // A case near the middle, where the choice is less obvious: this grey has a luminance of
        // about 0.305, so black reaches 0.355 / 0.05 = 7.1 and white only 1.05 / 0.355 = 3.0.
        QTest::newRow("a mid grey") << QColor(150, 150, 150) << Black << Black << false;
        // The only row that keeps the full red. WCAG asks 4.5:1 of normal text: on black red has
        // 5.252, while on white, the lightest face of all, it has just 3.998 and must be darkened.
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
        // Makes sure that the scheme has arrived at the label; without it the contrasts below
        // could be measured against the old ground.
        QCOMPARE(background, face);
        QCOMPARE(resultColour(), plainColour);  // followed at once, before any input
        const double plainContrast = ovinta::ContrastRatio(resultColour(), background);
        // The shortest stream the bar allows, far over the ceiling, so the over-limit colour is in
        // use whatever the scheme.
        mpgSize()->setValue(1);
        const QColor overLimit = resultColour();
        const double overLimitContrast = ovinta::ContrastRatio(overLimit, background);
        qInfo("%s: plain %s at %.2f:1, over the limit %s at %.2f:1", QTest::currentDataTag(),
              qPrintable(plainColour.name()), plainContrast, qPrintable(overLimit.name()), overLimitContrast);
        QVERIFY(plainContrast >= ovinta::NormalTextContrast);
        QVERIFY(overLimitContrast >= ovinta::NormalTextContrast);
        // Compares two truths, so it also fails when the full red is kept on a ground where it
        // should have been changed.
        QCOMPARE(overLimit == Red, keepsRed);
        QCOMPARE(overLimit, ovinta::ToQColor(ovinta::ResultColoursOn(ovinta::ToRgb(face)).overLimit));
        // Still a full red, lightened or darkened only: never mistaken for the plain result.
        QCOMPARE(overLimit.hslHue(), 0);
        QCOMPARE(overLimit.hslSaturation(), 255);

        QApplication::setPalette(previous);
        QCoreApplication::processEvents();
        // The stream still stands at 1, so this checks that a result at the ceiling takes the red
        // for the restored ground at once, with no input in between.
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
        // The hard case. The face has a luminance of about 0.147, so even black reaches only 0.197
        // / 0.05 = 3.9:1, and a lighter red would need a luminance of about 0.84, which is a pale
        // pink. On the dark field, luminance about 0.044, a red of about 0.37 is enough, so the
        // ceiling is expected to stand there.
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
        // Base and Text complete the scheme, since the ceiling may be drawn on the field colour.
        // The palette is not put back here; cleanup does that for each row.
        scheme.setColor(QPalette::Base, field);
        scheme.setColor(QPalette::Text, faceText);
        QApplication::setPalette(scheme);
        QCoreApplication::processEvents();

        // 2533 s is the last length whose result is computed and 2532 s the first at the ceiling.
        // With equal text in both pictures, a difference in ink comes from the weight and not from
        // other digits.
        mpgSize()->setValue(2533);
        QCOMPARE(result()->text(), QStringLiteral("2344 KBit/S"));
        QVERIFY(!QFontInfo(result()->font()).bold());
        QCOMPARE(result()->toolTip(), QStringLiteral("Video-Bitrate zum Füllen des Rohlings"));
        const DrawnResult computed = drawnResult();
        // The plain result stays on the face in each scheme; only the ceiling may change its
        // ground.
        QCOMPARE(computed.ground, face);
        mpgSize()->setValue(2532);
        QCOMPARE(result()->text(), QStringLiteral("2344 KBit/S"));
        QVERIFY(QFontInfo(result()->font()).bold());
        QVERIFY(result()->toolTip().startsWith(QStringLiteral("Obergrenze")));
        const DrawnResult ceiling = drawnResult();
        qInfo("%s: %d ink pixels computed, %d at the ceiling", QTest::currentDataTag(), computed.inkPixels,
              ceiling.inkPixels);
        // Makes sure that text was drawn at all. With next to no ink the comparison that follows
        // would mean nothing.
        QVERIFY(computed.inkPixels > 100);
        // Asks for more than a fifth of extra ink, in whole numbers: 500 pixels computed need more
        // than 600 at the ceiling. A change of colour alone would not do it, as ink is measured
        // relative to the farthest colour.
        QVERIFY2(ceiling.inkPixels > computed.inkPixels * 6 / 5, "the ceiling's strokes are not heavier");

        // Its red reads on its ground, and still looks red.
        QCOMPARE(ceiling.ground, onField ? field : face);
        QVERIFY(ovinta::ContrastRatio(resultColour(), ceiling.ground) >= ovinta::NormalTextContrast);
        // Contrast alone would accept a pale pink or a near-black; the chroma demands that the
        // colour can still be seen as red.
        QVERIFY(ovinta::Chroma(ovinta::ToRgb(resultColour())) >= ovinta::RecognisableChroma);
        compareWithModel();
    }

    void theResultLabelIsCentredSunkenAndLarge() {
        QVERIFY(result()->alignment().testFlag(Qt::AlignHCenter));
        QCOMPARE(result()->frameShape(), QFrame::Panel);
        QCOMPARE(result()->frameShadow(), QFrame::Sunken);
        // The result has its own order of faces, with Arial first, unlike the labels, which prefer
        // the MS Sans Serif faces.
        const QString face = FirstInstalled({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                             QStringLiteral("Arimo"), QStringLiteral("Helvetica")});
        QVERIFY2(!face.isEmpty(), "none of the result's faces is installed");
        QCOMPARE(QFontInfo(result()->font()).family(), face);
        QCOMPARE(QFontInfo(result()->font()).pixelSize(), 19);
        // The opening result is below the ceiling, so the plain weight is expected here; bold
        // belongs to the ceiling.
        QVERIFY(!QFontInfo(result()->font()).bold());
    }

    // The widest text each control can ever show, measured with the font in use.
    void everyTextFitsItsRectangle() {
        // Width is judged by the advance and height by the font's full line height, not by the ink
        // of this text, so the answer does not depend on whether a text has descenders. The
        // bounding rectangle serves only the message.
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
            auto* label = control<QLabel>(qPrintable(QStringLiteral("lblX(%1)").arg(index)));
            QVERIFY(fits(label, label->text(), label->contentsRect()));
        }
        for (const char* name : {"txtCDSize", "txtMPGSize", "txtMPEGSizeinSec"}) {
            auto* field = control<QLineEdit>(name);
            const QRect contents = LineEditContents(field);
            const int lineEditMargin = 2;  // QLineEdit's own inner margin on each side
            // Both bars end at 7200 s, so 120:00 is the longest time a field can show. It serves
            // for the seconds field too, whose longest text, 7200, has fewer characters.
            QVERIFY(fits(field, QStringLiteral("120:00"),
                         contents.adjusted(lineEditMargin, 0, -lineEditMargin, 0)));
        }
        for (int index : {1, 2}) {
            // The size hint includes the box itself and the gap beside it, which measuring the
            // caption alone would miss.
            QVERIFY2(stream(index)->sizeHint().width() <= stream(index)->width(), "check box caption is cut");
        }
        for (int row = 0; row < audioRate()->count(); ++row) {
            audioRate()->setCurrentIndex(row);
            QVERIFY2(audioRate()->sizeHint().width() <= audioRate()->width(), "list entry is cut");
        }
        // The widest result is the ceiling with no audio track, in bold.
        stream(1)->setChecked(false);
        stream(2)->setChecked(false);
        // Turning both streams off before going to the minimum matters: with audio at 128 the
        // ceiling reads 2344, and 2600 appears only without any.
        mpgSize()->setValue(1);
        QCOMPARE(result()->text(), QStringLiteral("2600 KBit/S"));
        QVERIFY(QFontInfo(result()->font()).bold());
        QVERIFY(fits(result(), result()->text(), result()->contentsRect()));
    }

    void theListHoldsTheSixRatesAndEachGivesTheModelsResult() {
        QComboBox* list = audioRate();
        list->showPopup();
        QAbstractItemView* popup = list->view();
        // The popup may need some turns of the event loop to appear, so its visibility is polled
        // and not checked once. Its rows have their final rectangles only when it is shown.
        QTRY_VERIFY(popup->isVisible());
        for (int row = 0; row < 6; ++row) {  // every entry in view, none to be scrolled to
            const QRect entry = popup->visualRect(popup->model()->index(row, 0));
            QVERIFY(entry.top() >= 0 && entry.bottom() <= popup->viewport()->rect().bottom());
        }
        list->hidePopup();
        QVERIFY(!list->isEditable());
        QCOMPARE(list->maxVisibleItems(), 6);
        QCOMPARE(list->count(), 6);
        // Checked before the loop, which reads the table by row number and would run past the end
        // of a shorter one.
        QCOMPARE(ovinta::AudioRateTable.size(), std::size_t{6});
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
        // Replaces the window from init by one that has not been shown, the only state in which
        // the values before the load step can be seen: no list entry chosen, and the placeholder
        // "0 Kbit/S", whose small b sets it apart from a computed "KBit/S".
        window = std::make_unique<MainWindow>();
        QCOMPARE(audioRate()->currentIndex(), -1);
        QCOMPARE(result()->text(), QStringLiteral("0 Kbit/S"));
        QCOMPARE(control<QLineEdit>("txtCDSize")->text(), QStringLiteral("80:00"));

        struct FirstPaint : QObject {
            QString text;
            bool eventFilter(QObject* watched, QEvent* event) override {
                // Only the first paint is kept: once the text is filled in, later paints are
                // ignored. The cast holds because the filter is installed on the result label
                // alone.
                if (event->type() == QEvent::Paint && text.isEmpty()) {
                    text = static_cast<QLabel*>(watched)->text();
                }
                // False passes the event on, so the label still paints as usual.
                return false;
            }
        } firstPaint;
        result()->installEventFilter(&firstPaint);
        // Connected before show, so it would catch a signal from the load step. The index goes
        // from -1 to 1 below while the count stays 0, which means the selection is made silently.
        QSignalSpy selections(audioRate(), &QComboBox::currentIndexChanged);
        window->show();
        QCOMPARE(selections.count(), 0);
        QCOMPARE(audioRate()->currentIndex(), 1);
        // Read straight after show, with no event loop in between, so the load step must have
        // finished within show itself.
        QCOMPARE(result()->text(), QStringLiteral("1561 KBit/S"));
        compareWithModel();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(firstPaint.text, QStringLiteral("1561 KBit/S"));

        // Entry 3 differs from the load step's entry 1, so a second load on showing again would be
        // seen as a jump back to 1.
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
        // With no stream in use the audio rate must not matter, so the result equals that of the
        // row above.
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
    void userActionsGiveTheDesignedResults() {
        QFETCH(QString, actions);
        QFETCH(QString, expected);
        QFETCH(bool, red);
        // The model is compared after each action and not only at the end, so a wrong step in
        // between is noticed even when a later one would cover it up.
        for (const QString& action : actions.split(QLatin1Char(' '))) {
            if (action == QLatin1String("a1") || action == QLatin1String("a2")) {
                QTest::mouseClick(stream(action.back().digitValue()), Qt::LeftButton);
            } else if (action.startsWith(QLatin1Char('r'))) {
                audioRate()->setCurrentIndex(action.mid(1).toInt());
            } else {
                const bool disc = action.startsWith(QLatin1String("cd"));
                QScrollBar* bar = disc ? cdSize() : mpgSize();
                // Cuts off the name and leaves the sign: "mpg-30" gives "-30", added to the
                // present value, 3600 to 3570, while "mpg=2532" gives "=2532", whose first
                // character is dropped before the value is set.
                const QString amount = action.mid(disc ? 2 : 3);
                bar->setValue(amount.startsWith(QLatin1Char('=')) ? amount.mid(1).toInt()
                                                                  : bar->value() + amount.toInt());
            }
            compareWithModel();
        }
        QCOMPARE(result()->text(), expected);
        QCOMPARE(resultColour(), red ? overLimitColour() : Black);
    }

    // Clicks the real arrows and tracks, so steps and geometry are tested together: an arrow moves
    // by 1 on both bars, the track by 60 on the disc's and by 30 on the stream's. The checks build
    // on each other: 4800, 4801, 4861 for the disc and 3600, 3570, 3569 for the stream.
    void mouseClicksOnArrowsAndTrackMoveByTheirSteps() {
        QScrollBar* disc = cdSize();
        QTest::mouseClick(disc, Qt::LeftButton, {},
                          scrollBarPart(disc, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(disc->value(), 4801);
        QCOMPARE(QApplication::focusWidget(), disc);  // a click gives a scroll bar the focus
        QCOMPARE(control<QLineEdit>("txtCDSize")->text(), QStringLiteral("80:01"));
        QCOMPARE(result()->text(), QStringLiteral("1562 KBit/S"));
        // The other bar's field must stay as it was; a handler wired to the wrong bar would show
        // here.
        QCOMPARE(control<QLineEdit>("txtMPGSize")->text(), QStringLiteral("60:00"));

        QScrollBar* stream = mpgSize();
        QTest::mouseClick(stream, Qt::LeftButton, {},
                          scrollBarPart(stream, QStyle::SC_ScrollBarSubPage).center());
        QCOMPARE(stream->value(), 3570);
        QCOMPARE(QApplication::focusWidget(), stream);
        QCOMPARE(control<QLineEdit>("txtMPGSize")->text(), QStringLiteral("59:30"));
        QCOMPARE(control<QLineEdit>("txtMPEGSizeinSec")->text(), QStringLiteral("3570"));
        QCOMPARE(control<QLineEdit>("txtCDSize")->text(), QStringLiteral("80:01"));
        compareWithModel();

        QTest::mouseClick(disc, Qt::LeftButton, {},
                          scrollBarPart(disc, QStyle::SC_ScrollBarAddPage).center());
        QCOMPARE(disc->value(), 4861);
        QTest::mouseClick(stream, Qt::LeftButton, {},
                          scrollBarPart(stream, QStyle::SC_ScrollBarSubLine).center());
        QCOMPARE(stream->value(), 3569);
        compareWithModel();
    }

    void draggingTheThumbUpdatesTheTextsWhileTheButtonIsDown() {
        QScrollBar* bar = mpgSize();
        // The drag starts at the middle of the thumb, since a press beside it would page instead
        // of taking hold of it. The offsets below are relative to this point, so returning to it
        // undoes the drag.
        const QPoint grip = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        QVERIFY(bar->isSliderDown());

        // Leftwards in steps, into the red, then back to where the drag began.
        int previous = bar->value();
        // Ten moves of 4 pixels, each of which must lower the value strictly. The last, 40 pixels
        // to the left, has to reach below 2533 s, or the red expected after the loop would not
        // appear.
        for (int offset = -4; offset >= -40; offset -= 4) {
            QTest::mouseMove(bar, grip + QPoint(offset, 0));
            QVERIFY(bar->isSliderDown());
            QVERIFY2(bar->value() < previous, "the thumb did not follow the mouse");
            previous = bar->value();
            compareWithModel();
        }
        QCOMPARE(resultColour(), overLimitColour());
        QTest::mouseMove(bar, grip);
        compareWithModel();
        QCOMPARE(resultColour(), Black);
        const QString beforeRelease = result()->text();
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip);
        QVERIFY(!bar->isSliderDown());
        // The updates come while dragging, so letting go at the same point must not change the
        // result once more.
        QCOMPARE(result()->text(), beforeRelease);
        compareWithModel();
    }

    // Most one-second steps leave the thumb on its pixel and are not repainted;
    // what the screen shows must still be the picture of the current value.
    void theScrollBarsPictureFollowsEveryStep() {
        QScrollBar* bar = mpgSize();
        QScreen* screen = window->screen();
        const auto onScreen = [&] {
            // Pending paints are carried out first, so the picture taken is what the window shows
            // once it has settled, not a stage before an update.
            QCoreApplication::processEvents();
            return screen->grabWindow(window->winId(), bar->x(), bar->y(), bar->width(), bar->height())
                .toImage();
        };
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            // The window is 180 pixels wide and the bar spans 7200 values, so one pixel stands for
            // at least 40 steps. A run of 150 steps therefore covers many that leave the thumb in
            // place and some that move it; the second key goes the same way back.
            for (int step = 0; step < 150; ++step) {
                QTest::keyClick(bar, key);
                const QImage shown = onScreen();
                // Forces a complete fresh picture of the current value. If an update had been
                // wrongly left out, this one would differ from the picture taken before.
                bar->repaint();
                QCOMPARE(onScreen(), shown);
            }
        }
    }

    void tabWalksTheDesignedOrderAndWraps() {
        const QList<QWidget*> cycle{cdSize(), stream(1), stream(2), mpgSize(), audioRate()};
        QCOMPARE(QApplication::focusWidget(), cycle.front());
        for (int step = 1; step <= cycle.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The remainder closes the circle: on step 5 of 5 it is 0, so Tab from the list must
            // lead back to the disc's scroll bar.
            QCOMPARE(QApplication::focusWidget(), cycle[step % cycle.size()]);
        }
        // The forward walk ended on the first stop, so the first Backtab has to wrap to the last
        // one, index 4, and the walk ends on index 0 again.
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
        // Ties the table to the design: a control added there without a row here makes this fail,
        // instead of leaving the new control untested.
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
        // Qt's focus policies are bit sets in which StrongFocus holds both the Tab and the click
        // bit, so each bit is tested alone and the policies are not compared whole.
        QCOMPARE(bool(policy & Qt::TabFocus), byTab);
        QCOMPARE(bool(policy & Qt::ClickFocus), byClick);
    }

    // A field is no Tab stop, but its place in the focus chain still decides where Tab leads after
    // a click into it. From the first two fields that is the scroll bar of the same length; from
    // the seconds field it is the start of the cycle.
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
    void afterAClickIntoAFieldTabMovesOn() {
        QFETCH(QString, field);
        QFETCH(QString, next);
        auto* edit = window->findChild<QLineEdit*>(field);
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }

    // Expected values from 4800 and 3600: arrows move by 1, Page Up and Page Down by 60 on the
    // disc and 30 on the stream. Home and End show the ranges, 4000 to 7200 for the disc and 1 to
    // 7200 for the stream, whose length can thus never be 0. Down counts upwards, like Right.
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
        QTest::keyClick(cdSize(), Qt::Key(key));
        QCOMPARE(cdSize()->value(), disc);
        QTest::keyClick(mpgSize(), Qt::Key(key));
        QCOMPARE(mpgSize()->value(), stream);
        compareWithModel();
    }

    // Keyboard use of the box and the list. The list starts at entry 1, so one Down gives 2 and
    // two Ups give 0; the model is compared at both ends.
    void spaceTogglesABoxAndArrowsChangeTheList() {
        stream(1)->setFocus();
        QTest::keyClick(stream(1), Qt::Key_Space);
        QVERIFY(!stream(1)->isChecked());
        QCOMPARE(result()->text(), QStringLiteral("1710 KBit/S"));
        audioRate()->setFocus();
        QTest::keyClick(audioRate(), Qt::Key_Down);
        QCOMPARE(audioRate()->currentIndex(), 2);
        compareWithModel();
        QTest::keyClick(audioRate(), Qt::Key_Up);
        QTest::keyClick(audioRate(), Qt::Key_Up);
        QCOMPARE(audioRate()->currentIndex(), 0);
        compareWithModel();
    }

    void textFieldsCanBeCopiedButNotChanged() {
        auto* field = control<QLineEdit>("txtCDSize");
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->isReadOnly());
        // Fills the clipboard with something other than the field's text, so that a paste that
        // went through would be seen.
        QApplication::clipboard()->setText(QStringLiteral("99:99"));
        QTest::keyClicks(field, QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Delete);
        // Selecting everything first gives the cut the whole text to take, the case in which a
        // field open to changes would end up empty.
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
        // The text is centred, so the drag runs from one edge of the label to the other to take in
        // all of its characters, whatever the width of the font.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, middle));
        QTest::mouseMove(label, QPoint(label->width() - 2, middle));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 2, middle));
        QCOMPARE(label->selectedText(), QStringLiteral("1561 KBit/S"));

        // A known other text in the clipboard proves that the copy further down really took place.
        QApplication::clipboard()->setText(QStringLiteral("nothing yet"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, middle),
                                label->mapToGlobal(QPoint(5, middle)));
        QApplication::sendEvent(label, &event);
        // The menu is looked for as a child of the label while it is open, so sendEvent has to
        // return with the menu still showing; a menu that blocked until it was closed would hold
        // up the test here.
        auto* menu = label->findChild<QMenu*>();
        QVERIFY(menu && menu->isVisible());
        QAction* copy = nullptr;
        for (QAction* action : menu->actions()) {
            // Found by its object name and not by its caption, which changes with the language of
            // the interface.
            if (action->objectName() == QLatin1String("edit-copy")) {
                copy = action;
            }
        }
        QVERIFY(copy && copy->isEnabled());
        copy->trigger();
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1561 KBit/S"));
        QVERIFY(!label->hasFocus());  // a label never takes the focus
    }

    // German writes 7200 with a grouping point as 7.200 when a locale formats it, and the fields
    // must not. The locale is set before the window is built, so construction and load step run
    // under it as well.
    void germanRegionalSettingsChangeNoText() {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        window = std::make_unique<MainWindow>();
        window->show();
        mpgSize()->setValue(7200);
        cdSize()->setValue(7200);
        mpgSize()->setValue(1);
        QCOMPARE(control<QLineEdit>("txtCDSize")->text(), QStringLiteral("120:00"));
        // Moves away from 1 and back to the maximum, so the four-digit number is written by a
        // fresh update and not left over.
        mpgSize()->setValue(7200);
        QCOMPARE(control<QLineEdit>("txtMPEGSizeinSec")->text(), QStringLiteral("7200"));
        stream(1)->setChecked(false);
        stream(2)->setChecked(false);
        mpgSize()->setValue(1);
        QCOMPARE(result()->text(), QStringLiteral("2600 KBit/S"));
        QLocale::setDefault(previous);
    }

    void thousandsOfRandomUserActionsAlwaysAgreeWithTheModel() {
        // The seed is random for each run but is logged, and all choices below come from the
        // generator started with it. To repeat a failure, put the logged number in place of this
        // draw.
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("random actions, seed %u", seed);
        QRandomGenerator random(seed);
        const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                            QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage};
        const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        for (int step = 0; step < 3000; ++step) {
            // The bar is drawn before the action, even for actions that do not use it; changing
            // this order would make an old seed give another sequence.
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
                                      scrollBarPart(bar, parts[random.bounded(4)]).center());
                    break;
                case 3:
                    QTest::keyClick(bar, keys[random.bounded(6)]);
                    break;
                case 4:
                    // bounded leaves out its upper limit, so the 1 is needed to reach the maximum:
                    // for the disc, bounded(3201) gives 0 to 3200, hence 4000 to 7200.
                    bar->setValue(bar->minimum() + random.bounded(bar->maximum() - bar->minimum() + 1));
                    break;
                default:
                    // Takes the one value left, 5. At either end of the list the key may have
                    // nothing to select, which is fine, as the model is asked for the state
                    // actually reached.
                    QTest::keyClick(audioRate(), random.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
                    break;
            }
            compareWithModel();
            // A failure inside compareWithModel returns only from there, so the loop has to look
            // for it. Stopping at once names the first bad step and avoids a flood of failures
            // that follow from it.
            if (QTest::currentTestFailed()) {
                qWarning("failed after step %d of seed %u", step, seed);
                return;
            }
        }
    }
};

int main(int argc, char* argv[]) {
    // The platform plugin is chosen when QApplication is constructed, so this must come before it.
    // Offscreen lets the tests run without a display, and a value already set in the environment
    // is left alone.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Declared after the application and so destroyed before it, since widgets must not outlive
    // QApplication. qExec returns the number of failed tests, which makes the exit code 0 only
    // when all pass.
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
