// SPDX-License-Identifier: MIT
// The parts that tell a control and its state, as drawn, against their own
// ground in each desktop's scheme: a scroll bar's arrows and thumb, a check
// box's box and mark, the list's arrow, and the sunken boxes' shadow edges.
#include "qt_colour.h"
#include "window_pixels.h"
#include "window_test_case.h"

#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtMath>

using ovinta::design::ControlId;

namespace {

// A desktop's scheme, in the roles the window is drawn from.
struct Scheme {
    QRgb window, windowText, button, buttonText, base, text, light, midlight, dark, mid, shadow;
};

QPalette PaletteOf(const Scheme& scheme) {
    QPalette palette;
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::Window, scheme.window}, {QPalette::WindowText, scheme.windowText},
        {QPalette::Button, scheme.button}, {QPalette::ButtonText, scheme.buttonText},
        {QPalette::Base, scheme.base},     {QPalette::Text, scheme.text},
        {QPalette::Light, scheme.light},   {QPalette::Midlight, scheme.midlight},
        {QPalette::Dark, scheme.dark},     {QPalette::Mid, scheme.mid},
        {QPalette::Shadow, scheme.shadow}};
    for (const auto& [role, colour] : roles) {
        palette.setColor(role, QColor(colour));
    }
    return palette;
}

double Ratio(QRgb first, QRgb second) {
    return ovinta::ContrastRatio(QColor(first), QColor(second));
}

double Luminance(QRgb colour) {
    return ovinta::RelativeLuminance(ovinta::ToRgb(QColor(colour)));
}

// How the pixels of `area` stand out of `ground`: the strongest contrast
// among them, and how many reach `ratio`.
struct Standing {
    double strongest = 1;
    int reaching = 0;
};
Standing StandingOut(const QImage& image, const QRect& area, QRgb ground, double ratio) {
    Standing standing;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double contrast = Ratio(image.pixel(x, y), ground);
            standing.strongest = std::max(standing.strongest, contrast);
            standing.reaching += contrast >= ratio ? 1 : 0;
        }
    }
    return standing;
}

// The strongest contrast against `ground` on the first `depth` pixels from
// `from` in `step`s: how well an edge there is seen.
double EdgeContrast(const QImage& image, QPoint from, QPoint step, int depth, QRgb ground) {
    double strongest = 1;
    for (int index = 0; index < depth; ++index, from += step) {
        strongest = std::max(strongest, Ratio(image.pixel(from), ground));
    }
    return strongest;
}

// The first of `count` pixels from `from` in `step`s that reaches `ratio`
// against `ground`; `from` less a step where none does.
QPoint FirstReaching(const QImage& image, QPoint from, QPoint step, int count, QRgb ground, double ratio) {
    for (int index = 0; index < count; ++index, from += step) {
        if (Ratio(image.pixel(from), ground) >= ratio) {
            return from;
        }
    }
    return from - step * (count + 1);
}

// What a scheme's figure is said as, in the test's log: the docs' table.
void Report(const QWidget* control, const char* part, double contrast) {
    qInfo("%s, %s: %s at %.2f:1", QTest::currentDataTag(), qPrintable(control->objectName()), part, contrast);
}

}  // namespace

class NonTextContrastTest : public WindowTestCase {
    Q_OBJECT

    QPalette desktopPalette;

    template <typename T>
    T* control(ControlId id) const {
        return FindControl<T>(*window, id);
    }

    // The window as drawn, in the window's own pixels.
    QImage drawn() const {
        QImage image = window->grab().toImage();
        image.setDevicePixelRatio(1);
        return image.convertToFormat(QImage::Format_RGB32);
    }
    // `logical` pixels in the pixels of `drawn()`, at least.
    int pixels(int logical) const { return qCeil(logical * window->devicePixelRatioF()); }
    // `area` of `control`, in the pixels of `drawn()`.
    QRect inWindow(const QWidget* control, QRect area) const {
        const qreal scale = window->devicePixelRatioF();
        area.translate(control->mapTo(window.get(), QPoint(0, 0)));
        return QRect(QPoint(qRound(area.left() * scale), qRound(area.top() * scale)),
                     QPoint(qRound((area.right() + 1) * scale) - 1, qRound((area.bottom() + 1) * scale) - 1));
    }
    QRect scrollBarPart(const QScrollBar* bar, QStyle::SubControl part) const {
        return inWindow(bar, ScrollBarPart(bar, part));
    }

    // After initTestCase, as every _data function runs.
    void addSchemes() const {
        QTest::addColumn<QPalette>("scheme");
        // Under the Debian 13 set's platform themes, their scheme: Breeze's,
        // GNOME's; here, Qt's own.
        QTest::newRow("the desktop's own") << desktopPalette;
        // Debian 12's qt6ct, its "darker" scheme.
        QTest::newRow("qt6ct darker")
            << PaletteOf({0x222020, 0xffffff, 0x424245, 0xffffff, 0x3d3d3d, 0xffffff, 0x979797, 0x5e5c5b,
                          0x302f2e, 0x4a4947, 0xe7e4e0});
        QTest::newRow("high-contrast black")
            << PaletteOf({0x000000, 0xffffff, 0x000000, 0xffffff, 0x000000, 0xffffff, 0xffffff, 0x000000,
                          0xffffff, 0x808080, 0xffffff});
        // Debian 13's platform themes, as they give their schemes to Qt.
        QTest::newRow("Breeze") << PaletteOf({0xeff0f1, 0x232629, 0xfcfcfc, 0x232629, 0xffffff, 0x232629,
                                              0xffffff, 0xf6f7f7, 0x888e93, 0xc4c8cc, 0x474a4c});
        QTest::newRow("Breeze Dark") << PaletteOf({0x202326, 0xfcfcfc, 0x292c30, 0xfcfcfc, 0x141618, 0xfcfcfc,
                                                   0x393e43, 0x2e3337, 0x131516, 0x1c1f21, 0x0e0f10});
        QTest::newRow("GNOME light") << PaletteOf({0xfaf9f8, 0x000000, 0xfaf9f8, 0x000000, 0xfaf9f8, 0x000000,
                                                   0xffffff, 0xffffff, 0xdbdada, 0xffffff, 0x0c0c0c});
        QTest::newRow("Adwaita dark")
            << PaletteOf({0x323232, 0xffffff, 0x323232, 0xffffff, 0x323232, 0xffffff, 0x3e3e3e, 0x383838,
                          0x2c2c2c, 0x383838, 0x020202});
    }
    void takeScheme() {
        QFETCH(QPalette, scheme);
        QApplication::setPalette(scheme);
        QCoreApplication::processEvents();
    }

  private Q_SLOTS:
    void initTestCase() {
        desktopPalette = QApplication::palette();
        // A run under a desktop's platform theme names the face its scheme
        // must give: else the theme did not load, and Qt's own was measured.
        const QString face = qEnvironmentVariable("OVINTA_SCHEME_FACE");
        if (!face.isEmpty()) {
            QCOMPARE(desktopPalette.color(QPalette::Button).name(), face);
        }
    }
    // Each bar has an arrow button at each end, its arrow at 3:1 against the
    // button; the thumb stands out of the trough at 3:1 by its edges at both
    // ends, or by its fill.
    void scrollBarsShowTheirArrowsAndThumb_data() { addSchemes(); }
    void scrollBarsShowTheirArrowsAndThumb() {
        takeScheme();
        const QImage image = drawn();
        for (ControlId id : {ControlId::scrCDSize, ControlId::scrMPGSize}) {
            auto* bar = control<QScrollBar>(id);
            for (QStyle::SubControl end : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
                const QRect button = scrollBarPart(bar, end);
                QVERIFY2(button.width() >= 8 && button.height() >= 8, "a scroll bar has no arrow button");
                const QRect inside = button.adjusted(pixels(2), pixels(2), -pixels(2), -pixels(2));
                const Standing arrow =
                    StandingOut(image, inside, Commonest(image, inside), ovinta::NonTextContrast);
                Report(bar, "an arrow", arrow.strongest);
                QVERIFY2(arrow.reaching >= 6, "an arrow does not stand out of its button at 3:1");
            }
            const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
            const QRect before = scrollBarPart(bar, QStyle::SC_ScrollBarSubPage);
            const QRect after = scrollBarPart(bar, QStyle::SC_ScrollBarAddPage);
            const QRgb trough = Commonest(image, before.width() > after.width() ? before : after);
            const int middle = thumb.center().y();
            const double edges =
                std::min(EdgeContrast(image, {thumb.left(), middle}, {1, 0}, pixels(3), trough),
                         EdgeContrast(image, {thumb.right(), middle}, {-1, 0}, pixels(3), trough));
            const double fill =
                Ratio(Commonest(image, thumb.adjusted(pixels(2), pixels(2), -pixels(2), -pixels(2))), trough);
            Report(bar, "its thumb against its trough", std::max(edges, fill));
            QVERIFY2(std::max(edges, fill) >= ovinta::NonTextContrast,
                     "a thumb does not stand out of its trough at 3:1");
        }
    }

    // A focused bar shows a frame inside its thumb, a focused field one inside
    // its box, at 3:1 against what they are drawn on; without the focus
    // neither is there. The window opens with the focus on the first bar.
    void theFocusedControlShowsItsFocus_data() { addSchemes(); }
    void theFocusedControlShowsItsFocus() {
        takeScheme();
        const auto drawnWithFocusOn = [this](QWidget* focused) {
            focused->setFocus();
            return QTest::qWaitFor([focused] { return focused->hasFocus(); }) ? drawn() : QImage();
        };
        auto* firstBar = control<QScrollBar>(ControlId::scrCDSize);
        auto* secondBar = control<QScrollBar>(ControlId::scrMPGSize);
        for (QScrollBar* bar : {firstBar, secondBar}) {
            const QImage focused = drawnWithFocusOn(bar);
            const QImage unfocused = drawnWithFocusOn(bar == firstBar ? secondBar : firstBar);
            QVERIFY(!focused.isNull() && !unfocused.isNull());
            const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
            const QRect inside = thumb.adjusted(pixels(2), pixels(2), -pixels(2), -pixels(2));
            const QRgb face = Commonest(unfocused, inside);
            const Standing cue = StandingOut(focused, inside, face, ovinta::NonTextContrast);
            Report(bar, "its focus frame", cue.strongest);
            QVERIFY2(cue.reaching >= inside.height(), "a focused bar's thumb has no focus frame at 3:1");
            QCOMPARE(StandingOut(unfocused, inside, face, ovinta::NonTextContrast).reaching, 0);
        }
        for (ControlId id : {ControlId::txtCDSize, ControlId::txtMPGSize}) {
            auto* field = control<QLineEdit>(id);
            const QImage focused = drawnWithFocusOn(field);
            const QImage unfocused = drawnWithFocusOn(firstBar);
            QVERIFY(!focused.isNull() && !unfocused.isNull());
            const QRect place = inWindow(field, field->rect());
            const QRgb fill = Commonest(unfocused, place);
            // What the focus adds: the frame, and the text cursor if it shows.
            int reaching = 0;
            double strongest = 1;
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                        const double contrast = Ratio(focused.pixel(x, y), fill);
                        strongest = std::max(strongest, contrast);
                        reaching += contrast >= ovinta::NonTextContrast ? 1 : 0;
                    }
                }
            }
            Report(field, "its focus frame", strongest);
            QVERIFY2(reaching >= place.width() + place.height(), "a focused field has no focus frame at 3:1");
        }
    }

    // Each box's edge at 3:1 against the window's face, its mark at 3:1
    // against the box; without the mark, nothing inside the box reaches it.
    void checkBoxesShowTheirBoxAndMark_data() { addSchemes(); }
    void checkBoxesShowTheirBoxAndMark() {
        takeScheme();
        for (ControlId id : {ControlId::cbStream1, ControlId::cbStream2}) {
            auto* box = control<QCheckBox>(id);
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator =
                inWindow(box, box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box));
            const QImage image = drawn();
            const QRgb face = Commonest(image, inWindow(box, box->rect()));
            const int middle = indicator.center().y();
            const double edge =
                std::min(EdgeContrast(image, {indicator.left(), middle}, {1, 0}, pixels(2), face),
                         EdgeContrast(image, {indicator.right(), middle}, {-1, 0}, pixels(2), face));
            Report(box, "its box against the face", edge);
            QVERIFY2(edge >= ovinta::NonTextContrast,
                     "a check box's box does not stand out of the face at 3:1");

            // The box as drawn: between its edges on the indicator's middle row and column.
            const int column = indicator.center().x();
            const QRect drawnBox(QPoint(FirstReaching(image, {indicator.left(), middle}, {1, 0},
                                                      indicator.width(), face, ovinta::NonTextContrast)
                                            .x(),
                                        FirstReaching(image, {column, indicator.top()}, {0, 1},
                                                      indicator.height(), face, ovinta::NonTextContrast)
                                            .y()),
                                 QPoint(FirstReaching(image, {indicator.right(), middle}, {-1, 0},
                                                      indicator.width(), face, ovinta::NonTextContrast)
                                            .x(),
                                        FirstReaching(image, {column, indicator.bottom()}, {0, -1},
                                                      indicator.height(), face, ovinta::NonTextContrast)
                                            .y()));
            QVERIFY2(indicator.contains(drawnBox), "a check box's box has no edge at 3:1 on a side");
            const QRect inside = drawnBox.adjusted(pixels(2), pixels(2), -pixels(2), -pixels(2));
            const QRgb fill = Commonest(image, inside);
            const Standing mark = StandingOut(image, inside, fill, ovinta::NonTextContrast);
            Report(box, "its mark against its box", mark.strongest);
            QVERIFY2(mark.reaching >= 8, "a check box's mark does not stand out of its box at 3:1");
            // Windows' style fades the mark out.
            box->setChecked(false);
            QTRY_COMPARE(StandingOut(drawn(), inside, fill, ovinta::NonTextContrast).reaching, 0);
            box->setChecked(true);
        }
    }

    // The list's arrow at 3:1 against the list's face.
    void theListShowsItsArrow_data() { addSchemes(); }
    void theListShowsItsArrow() {
        takeScheme();
        auto* list = control<QComboBox>(ControlId::cbAudioBR);
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.subControls = QStyle::SC_All;
        const QRect arrow = inWindow(list, list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                         QStyle::SC_ComboBoxArrow, list));
        const QImage image = drawn();
        const QRect inside = arrow.adjusted(pixels(2), pixels(2), -pixels(2), -pixels(2));
        const Standing standing =
            StandingOut(image, inside, Commonest(image, inside), ovinta::NonTextContrast);
        Report(list, "its arrow", standing.strongest);
        QVERIFY2(standing.reaching >= 6, "the list's arrow does not stand out of its face at 3:1");
    }

    // The fields and the result are sunken boxes: their top and left shadow
    // edges are seen against the window's face.
    void fieldsAndResultAreSunkenBoxes_data() { addSchemes(); }
    void fieldsAndResultAreSunkenBoxes() {
        takeScheme();
        const QImage image = drawn();
        const QRgb face = Commonest(image, image.rect());
        for (ControlId id : {ControlId::txtCDSize, ControlId::txtMPGSize, ControlId::txtMPEGSizeinSec,
                             ControlId::lblResult}) {
            const QWidget* box = control<QWidget>(id);
            const QRect place = inWindow(box, box->rect());
            const double top =
                EdgeContrast(image, {place.center().x(), place.top()}, {0, 1}, pixels(2), face);
            const double left =
                EdgeContrast(image, {place.left(), place.center().y()}, {1, 0}, pixels(2), face);
            Report(box, "its shadow edge", std::min(top, left));
            QVERIFY2(
                std::min(top, left) >= ovinta::VisibleEdgeContrast,
                qPrintable(box->objectName() + QStringLiteral(": its shadow edge is not seen at 1.5:1")));
            // Lit from the top left: wherever a colour darker than the face
            // is seen on it, the shadow the program chooses is darker, or the
            // box reads raised.
            constexpr bool ShadowsAreTheProgramsOwn = OVINTA_SHADOWS_ARE_THE_PROGRAMS;
            if (ShadowsAreTheProgramsOwn && Ratio(qRgb(0, 0, 0), face) >= ovinta::VisibleEdgeContrast) {
                for (const QPoint edge : {QPoint(place.center().x(), place.top()),
                                          QPoint(place.left(), place.center().y())}) {
                    QVERIFY2(Luminance(image.pixel(edge)) < Luminance(face),
                             qPrintable(box->objectName() + QStringLiteral(": its shadow edge is lighter than the face")));
                }
            }
        }
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<NonTextContrastTest>(argc, argv);
}

#include "non_text_contrast_test.moc"
