// SPDX-License-Identifier: MIT
#include "window_test_case.h"

#include "qt_colour.h"
#include "window_behaviour.h"

#include <QLineEdit>

// Opens a window for each test function, holds it against the model and takes it down again.
// compareWithModel() reads the controls into a WindowState, has Refresh() work out the update from
// that alone and compares it with what the window shows, so it needs no record of earlier actions.
// The expected colours come from the label's current ground and thus follow a change of palette.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// The model's colours of the result on the ground it stands on now.
ovinta::ResultColours ModelColours(const QLabel& result) {
    return ovinta::ResultColoursOn(ovinta::ToRgb(result.palette().color(result.backgroundRole())));
}

}  // namespace

QColor WindowTestCase::overLimitColour() const {
    return ovinta::ToQColor(ModelColours(*result()).overLimit);
}

void WindowTestCase::compareWithModel() const {
    const ovinta::behaviour::WindowState state{static_cast<std::int16_t>(cdSize()->value()),
                                               static_cast<std::int16_t>(mpgSize()->value()),
                                               stream(1)->isChecked(),
                                               stream(2)->isChecked(),
                                               audioRate()->currentIndex(),
                                               false};
    const ovinta::behaviour::WindowUpdate expected = ovinta::behaviour::Refresh(state);
    // The loop below checks just the fields that the model names, so without this count a missing
    // one would go unnoticed.
    QCOMPARE(expected.fields.size(), std::size_t{3});
    for (const ovinta::behaviour::FieldText& field : expected.fields) {
        QCOMPARE(FindControl<QLineEdit>(*window, field.field)->text(), Text(field.text));
    }
    // Ends the check where the model gives no result, before the lines below dereference it.
    QVERIFY(expected.result);
    QCOMPARE(result()->text(), Text(expected.result->text));
    const ovinta::ResultColours colours = ModelColours(*result());
    QCOMPARE(resultColour(),
             ovinta::ToQColor(expected.result->overLimit ? colours.overLimit : colours.normal));
    QCOMPARE(result()->accessibleDescription(), Text(expected.result->description));
    QCOMPARE(result()->toolTip(), Text(expected.result->toolTip));
    QCOMPARE(result()->font().weight(), expected.result->weight);
}

void WindowTestCase::init() {
    window = std::make_unique<ovinta::MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void WindowTestCase::cleanup() {
    // The window goes first, so that it no longer has to answer the palette change on the next
    // line.
    window.reset();
    QApplication::setPalette(QPalette());  // a failed check may leave a scheme behind
}
