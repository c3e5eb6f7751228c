// SPDX-License-Identifier: MIT
#include "main_window.h"
#include "platform.h"
#include "spoken_announcement.h"
#include "spoken_words.h"
#include "window_behaviour.h"
#include "window_design.h"
#include "window_controls.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Collects what the window tells assistive technology.
QList<QPair<QObject*, QAccessible::Event>> AccessibilityEvents;
// What the window says to screen readers, as this build's bridge hears it.
QStringList Spoken;

// Installed by initTestCase as Qt's update handler, so it runs inside the call that raises an
// event. It fills both lists: the event log takes every event, `Spoken` only those that
// SpokenWords gives words for, in the order they arrive.
void RecordEvent(QAccessibleEvent* event) {
    AccessibilityEvents.append({event->object(), event->type()});
    const QString words = SpokenWords(*event);
    // Null, not empty, marks an event that says nothing: words that are empty but not null would
    // still be appended, and a comparison with the expected list would show them.
    if (!words.isNull()) {
        Spoken.append(words);
    }
}

// Whether every timer started so far with no longer interval has fired,
// the announcement's delivery among them: Qt fires timers in the order they
// fall due, so one of none started now fires after them. What was to be
// said by now has been, however slow the machine.
bool TimersStartedSoFarHaveFired() {
    QTimer marker;
    marker.setSingleShot(true);
    bool fired = false;
    // `fired` is captured by reference, which holds because the marker is a local too and cannot
    // fire after this function has returned.
    QObject::connect(&marker, &QTimer::timeout, [&fired] { fired = true; });
    marker.start(0);
    // The wait runs the event loop, without which no timer fires, and gives false at its time
    // limit; callers therefore wrap the call in QVERIFY.
    return QTest::qWaitFor([&fired] { return fired; });
}

}  // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test function and each data
// row. A test may therefore change any control without undoing it: the next one starts with a new
// window in its start state.
class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ovinta::MainWindow> window;

    QWidget* control(const QString& name) const { return FindControl(*window, name); }
    // Qt owns the interface and keeps it for the widget's lifetime: callers do not delete it, and
    // must not use it after cleanup has destroyed the window. Its texts and states are worked out
    // when asked for, so one pointer can be read before and after a change.
    QAccessibleInterface* accessible(const QString& name) const {
        return QAccessible::queryAccessibleInterface(control(name));
    }

  private Q_SLOTS:
    void initTestCase() {
        // The style is chosen before init builds the first window, so every window tested here has
        // it.
        ovinta::platform::ChooseStyle();
        QAccessible::installUpdateHandler(RecordEvent);
        // As a screen reader would: events only flow while accessibility is on.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        // A platform plugin may offer no accessibility object; QVERIFY then leaves the function
        // before the pointer is used.
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() {
        window = std::make_unique<ovinta::MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        // Showing the window raises events of its own, which are dropped here. `Spoken` is not
        // cleared, so a test that compares it has to clear it first.
        AccessibilityEvents.clear();
    }
    void cleanup() { window.reset(); }

    void everyControlHasAGermanNameAndItsRole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("value");
        const struct {
            const char* name;
            const char* accessibleName;
            QAccessible::Role role;
            const char* value;
        } rows[] = {
            {"txtCDSize", "Länge des Rohlings in Minuten:Sekunden", QAccessible::EditableText, "80:00"},
            {"scrCDSize", "Länge des Rohlings in Sekunden", QAccessible::ScrollBar, "4800"},
            {"txtMPGSize", "Länge des MPEG-Streams in Minuten:Sekunden", QAccessible::EditableText, "60:00"},
            {"txtMPEGSizeinSec", "Länge des MPEG-Streams in Sekunden", QAccessible::EditableText, "3600"},
            {"scrMPGSize", "Länge des MPEG-Streams in Sekunden", QAccessible::ScrollBar, "3600"},
            {"cbStream(1)", "Audio 1", QAccessible::CheckBox, ""},
            {"cbStream(2)", "Audio 2", QAccessible::CheckBox, ""},
            {"cbAudioBR", "Bitrate Audio", QAccessible::ComboBox, "128 KBit/S"},
            {"lblResult", "1561 KBit/S", QAccessible::StaticText, ""},
            {"lblX(0)", "Länge des Rohlings", QAccessible::StaticText, ""},
            {"lblX(6)", "Bitrate Video", QAccessible::StaticText, ""},
        };
        // The names are plain ASCII, while the texts hold umlauts in UTF-8 and need fromUtf8. An
        // empty value means that none is expected.
        for (const auto& row : rows) {
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromUtf8(row.accessibleName)
                                    << int(row.role) << QString::fromUtf8(row.value);
        }
    }
    void everyControlHasAGermanNameAndItsRole() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QFETCH(int, role);
        QFETCH(QString, value);
        QAccessibleInterface* control = accessible(name);
        QVERIFY(control);
        QString spokenName = control->text(QAccessible::Name);
        // Only a list whose name came out as its own value, "128 KBit/S", takes this way;
        // elsewhere the name is compared as it is.
        if (control->role() == QAccessible::ComboBox && spokenName == value) {
            // Qt on Linux names a list by its label relation and gives its text as the name.
            const auto labels = control->relations(QAccessible::Label);
            // In the design only lblX(3) labels the list, so a second label would be a wrong
            // relation. Its text, "Bitrate Audio", is then the name compared below.
            QCOMPARE(labels.size(), 1);
            spokenName = labels.front().first->text(QAccessible::Name);
        }
        QCOMPARE(spokenName, accessibleName);
        QCOMPARE(int(control->role()), role);
        // Scroll bars give their value as a number through the value interface, 4800 read as
        // "4800"; fields and the list give it as text. With neither an interface nor an expected
        // value, as for the check boxes, nothing is compared.
        if (auto* values = control->valueInterface()) {
            QCOMPARE(values->currentValue().toString(), value);
        } else if (!value.isEmpty()) {
            QCOMPARE(control->text(QAccessible::Value), value);
        }
        QVERIFY(!control->state().invisible);
    }

    void statesTellWhatEachControlAllows() {
        for (const char* field : {"txtCDSize", "txtMPGSize", "txtMPEGSizeinSec"}) {
            QVERIFY2(accessible(QLatin1String(field))->state().readOnly, field);
        }
        for (const char* box : {"cbStream(1)", "cbStream(2)"}) {
            const QAccessible::State state = accessible(QLatin1String(box))->state();
            QVERIFY(state.checkable);
            QVERIFY(state.checked);
            QVERIFY(state.focusable);
        }
        // Both boxes start ticked, as the loop has just checked, so one click unticks this one. It
        // comes after the loop, which would fail on an unticked box.
        static_cast<QCheckBox*>(control(QStringLiteral("cbStream(2)")))->click();
        QVERIFY(!accessible(QStringLiteral("cbStream(2)"))->state().checked);
        QVERIFY(accessible(QStringLiteral("scrCDSize"))->state().focusable);
        QVERIFY(accessible(QStringLiteral("cbAudioBR"))->state().focusable);
        QVERIFY(!accessible(QStringLiteral("lblResult"))->state().focusable);
    }

    // A bar's value is heard as the model words it, the page's too.
    void aScrollBarsValueIsHeardAsTheModelSaysIt() {
        for (const ovinta::design::ScrollBarDesign* design : ovinta::design::ScrollBars) {
            auto* bar = FindControl<QScrollBar>(*window, design->id);
            // Both ends of the range and one value between them. The cast is needed: the sum is an
            // int, and a braced list in a range-based for must have elements of one type.
            for (const std::int16_t value : {design->minimum, design->maximum, std::int16_t(design->minimum + 801)}) {
                bar->setValue(value);
                QAccessibleValueInterface* values = QAccessible::queryAccessibleInterface(bar)->valueInterface();
                QVERIFY(values);
                QCOMPARE(values->currentValue().toString(),
                         QString::fromStdString(ovinta::behaviour::SpokenValue(value)));
            }
        }
    }

    void thePictureIsDecorative() {
        QAccessibleInterface* picture = accessible(QStringLiteral("Image1"));
        // The picture must still have an interface, one that marks it as nothing to read: no role,
        // no name, and invisible to assistive technology although it is drawn in the window.
        QVERIFY(picture);
        QCOMPARE(picture->role(), QAccessible::NoRole);
        QVERIFY(picture->text(QAccessible::Name).isEmpty());
        QVERIFY(picture->state().invisible);
        QVERIFY(!picture->state().focusable);
    }

    void theResultsDescriptionSaysWhetherTheCeilingReplacedIt() {
        QAccessibleInterface* result = accessible(QStringLiteral("lblResult"));
        // Kept as the reference for the way back: once the ceiling is left, the description must
        // be exactly this again.
        const QString within = result->text(QAccessible::Description);
        QVERIFY(!within.isEmpty());
        QVERIFY(!within.contains(QStringLiteral("Obergrenze")));

        auto* stream = static_cast<QScrollBar*>(control(QStringLiteral("scrMPGSize")));
        // Half the stream's length leaves about twice the bitrate for each second, so 1561 would
        // grow beyond the ceiling, and 2344 is shown in its place.
        stream->setValue(1800);
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("2344 KBit/S"));
        const QString over = result->text(QAccessible::Description);
        QVERIFY(over.contains(QStringLiteral("Obergrenze")));

        // The ceiling must also be taken back: text, description and tool-tip all have to return,
        // not just change when it is reached.
        stream->setValue(3600);
        QCOMPARE(result->text(QAccessible::Description), within);
        // Visible texts stay as designed.
        QCOMPARE(static_cast<QLabel*>(control(QStringLiteral("lblResult")))->text(),
                 QStringLiteral("1561 KBit/S"));
        QCOMPARE(control(QStringLiteral("lblResult"))->toolTip(),
                 QStringLiteral("Video-Bitrate zum Füllen des Rohlings"));
    }

    // The first result is part of the window as the screen reader finds it;
    // it is no news to announce.
    void theLoadStepAnnouncesNothing() {
        // A window of the test's own, hiding the member of the same name, because init has already
        // shown that one. The list is cleared before this one is shown, so words that its
        // construction left to a timer would still be caught.
        auto* window = new ovinta::MainWindow;
        Spoken.clear();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(TimersStartedSoFarHaveFired());
        // A copy, since `Spoken` grows with the click below. That click proves that this window
        // can be heard at all; without it, an empty list might only mean that no words ever
        // arrive.
        const QStringList atTheStart = Spoken;
        // The window speaks, once there is news.
        static_cast<QCheckBox*>(FindControl(*window, QStringLiteral("cbStream(1)")))->click();
        // Counted from what was there before, so that unwanted early words are not taken for the
        // click's.
        QTRY_COMPARE(Spoken.size(), atTheStart.size() + 1);
        delete window;
        QVERIFY2(atTheStart.isEmpty(), qPrintable(atTheStart.join(QLatin1Char('|'))));
        QCOMPARE(Spoken, QStringList{QStringLiteral("Video-Bitrate 1710 KBit/S")});
    }

    void everyNewResultIsSpokenOnceInWords() {
        Spoken.clear();
        // Unticking one of the two streams leaves its share to the video: 1561 becomes 1710.
        static_cast<QCheckBox*>(control(QStringLiteral("cbStream(1)")))->click();
        QTRY_COMPARE(Spoken, QStringList{QStringLiteral("Video-Bitrate 1710 KBit/S")});

        auto* stream = static_cast<QScrollBar*>(control(QStringLiteral("scrMPGSize")));
        // One second of stream is far beyond the ceiling. With one audio stream ticked it is 2472,
        // 128 more than the 2344 that the tests with both streams see.
        stream->setValue(1);
        QTRY_COMPARE(Spoken.size(), 2);
        QCOMPARE(Spoken.last(),
                 QStringLiteral("Obergrenze 2472 KBit/S statt der zu hohen errechneten Video-Bitrate"));

        // The same text under the same ceiling: nothing new to say.
        stream->setValue(2);
        // Silence cannot be polled for: a QTRY_COMPARE with 2 would pass at once, before a third
        // announcement had its chance to arrive. The timers are waited for first, and the size is
        // compared once.
        QVERIFY(TimersStartedSoFarHaveFired());
        QCOMPARE(Spoken.size(), 2);

        // Nothing of it is seen.
        QWidget* notification = window->findChild<ovinta::SpokenAnnouncement*>();
        QVERIFY(notification);
        QVERIFY(notification->size().isEmpty());
    }

    void aDraggedThumbIsSpokenOnceItIsLetGo() {
        Spoken.clear();
        auto* stream = static_cast<QScrollBar*>(control(QStringLiteral("scrMPGSize")));
        // With the slider down, each new position counts as a drag, as if the mouse held the
        // thumb.
        stream->setSliderDown(true);
        // From 3600 down to 1800 in tens, so the result rises through many values and reaches the
        // ceiling on the way; none of them may be spoken.
        for (int value = 3600; value >= 1800; value -= 10) {
            stream->setSliderPosition(value);
        }
        QVERIFY(TimersStartedSoFarHaveFired());
        QCOMPARE(Spoken, QStringList{});
        // Letting go speaks the last position's result alone: 1800 seconds with both streams
        // ticked, so the ceiling of 2344.
        stream->setSliderDown(false);
        QTRY_COMPARE(Spoken, QStringList{QStringLiteral(
                                 "Obergrenze 2344 KBit/S statt der zu hohen errechneten Video-Bitrate")});
    }

    // Step by step, as keys come one at a time: each step's words are out
    // before the next key.
    void theListsChoiceIsSpokenWhereTheScreenReaderDoesNotReadIt() {
        auto* list = control(QStringLiteral("cbAudioBR"));
        // Only an active window passes the keyboard focus to its controls, and the words below
        // depend on the list receiving it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const bool readByTheScreenReader = ovinta::platform::ScreenReadersReadListChoices();
        // Everything expected so far, added to step by step and compared whole each time, so a
        // surplus or repeated announcement fails the next comparison that sees it.
        QStringList expected;
        Spoken.clear();

        list->setFocus(Qt::TabFocusReason);
        if (!readByTheScreenReader) {
            expected << QStringLiteral("128 KBit/S");
        }
        QTRY_COMPARE(Spoken, expected);
        // Away and back: said again, though it was said last.
        control(QStringLiteral("scrCDSize"))->setFocus(Qt::TabFocusReason);
        list->setFocus(Qt::TabFocusReason);
        if (!readByTheScreenReader) {
            expected << QStringLiteral("128 KBit/S");
        }
        QTRY_COMPARE(Spoken, expected);

        // One entry down, from 128 to 160 KBit/S for both streams, lowers the video's share from
        // 1561 to 1487. Where the window says the choice itself, choice and result come as one
        // announcement, not two.
        QTest::keyClick(list, Qt::Key_Down);
        expected << (readByTheScreenReader ? QStringLiteral("Video-Bitrate 1487 KBit/S")
                                           : QStringLiteral("160 KBit/S, Video-Bitrate 1487 KBit/S"));
        QTRY_COMPARE(Spoken, expected);

        // Back to the list without a change.
        control(QStringLiteral("scrCDSize"))->setFocus(Qt::TabFocusReason);
        list->setFocus(Qt::TabFocusReason);
        if (!readByTheScreenReader) {
            expected << QStringLiteral("160 KBit/S");
        }
        QTRY_COMPARE(Spoken, expected);
        // The comparison above passes as soon as the lists match, at once where the screen reader
        // reads the list itself. Waiting and comparing again catches words that arrive late.
        QVERIFY(TimersStartedSoFarHaveFired());
        QCOMPARE(Spoken, expected);
    }
};

// Creates the QApplication that the widgets need and runs the private slots. The .moc file is
// included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
