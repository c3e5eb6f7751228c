// SPDX-License-Identifier: MIT
// The window's handlers as the model gives them, without a toolkit: what each
// shows and says for a state of the controls. The renderings' own tests only
// prove that they apply this.
#include "window_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovinta::behaviour {
namespace {

using design::ControlId;

// The controls once the load step has selected the list's entry.
WindowState AfterLoad(WindowState state = StartState()) {
    // StartState leaves rateIndex at -1, so a handler tested on it directly would run with no
    // entry chosen. The state is taken by value, so the caller's own copy stays as it was.
    state.rateIndex = design::StartRateIndex;
    return state;
}

// The fields an update writes, by name, in the order it writes them.
std::vector<std::string> FieldsWritten(const WindowUpdate& update) {
    // Each entry reads name=text, such as "txtCDSize=80:01". Since whole vectors are compared, a
    // field that is missing, extra or out of order fails the test as much as a wrong text does.
    std::vector<std::string> written;
    for (const FieldText& field : update.fields) {
        written.push_back(std::string(design::Control(field.field).name) + "=" + field.text);
    }
    return written;
}

// Form_Load is given a state whose rateIndex is still -1, yet its result is already the one for
// entry 1. The selection comes back as a request in the update, because the const state cannot
// take it.
TEST(WindowBehaviour, TheLoadStepSelectsTheStartEntryAndShowsItsResult) {
    const WindowState start = StartState();
    EXPECT_EQ(start.rateIndex, -1) << "no entry is selected before the load step";
    EXPECT_TRUE(start.audio1);
    EXPECT_TRUE(start.audio2);

    const WindowUpdate update = Form_Load(start);
    // An ASSERT rather than an EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(update.selectRateIndex.has_value());
    EXPECT_EQ(*update.selectRateIndex, 1);
    EXPECT_TRUE(update.fields.empty()) << "the fields keep the description's texts";
    ASSERT_TRUE(update.result.has_value());
    EXPECT_EQ(update.result->text, "1561 KBit/S");
    EXPECT_FALSE(update.result->overLimit);

    // Loaded hands back the state together with the update, and here the requested entry is
    // already in the state.
    const ShownWindow shown = behaviour::Loaded();
    EXPECT_EQ(shown.state.rateIndex, 1);
    EXPECT_EQ(shown.update.result->text, "1561 KBit/S");
}

// The fields' start texts are the design's own, not computed; they must
// agree with what the bars' handlers would write for the start values.
TEST(WindowBehaviour, TheFieldsStartWithWhatTheirBarsWouldWrite) {
    // Refresh computes every field's text from the state, so this comparison fails if a start
    // value is changed in the design without its text, or the other way round.
    const WindowUpdate refreshed = Refresh(behaviour::Loaded().state);
    // The count comes first because the loop below would pass without checking anything if the
    // list were empty.
    ASSERT_EQ(refreshed.fields.size(), 3u);
    for (const FieldText& field : refreshed.fields) {
        SCOPED_TRACE(design::Control(field.field).name);
        EXPECT_EQ(field.text, design::Control(field.field).text);
    }
}

// Each row runs one handler on a changed copy of the loaded state. An empty list of fields is a
// check too: the boxes and the rate list may change the result but must write no field.
TEST(WindowBehaviour, EachHandlerWritesItsFieldsThenTheResult) {
    struct Row {
        const char* what;
        WindowState state;
        // A plain function pointer is enough for the handlers themselves and for a lambda without
        // captures, such as box below.
        WindowUpdate (*handler)(const WindowState&);
        std::vector<std::string> fields;
        const char* result;
        bool overLimit;
    };
    // Works on a copy, so each row differs from the start state only by its own change and the
    // rows do not depend on their order.
    const auto with = [](WindowState state, auto change) {
        change(state);
        return state;
    };
    const WindowState start = AfterLoad();
    // cbStream_Click takes a second argument, so it needs this wrapper to fit the handler's type.
    // The ticks are read from the state: the same call serves the row with one box unticked and
    // those with both.
    const auto box = [](const WindowState& state) { return cbStream_Click(state, 1); };
    // At the start rate each ticked track takes 149 off the result: 1859 with none, 1710 with one,
    // 1561 with both. With both unticked the chosen rate no longer counts, so 256 gives 1859 as
    // well. The streams of 2533 and 2532 seconds stand on either side of the limit: both show
    // 2344, but only the shorter one is flagged, so the text alone cannot tell a computed 2344
    // from the ceiling.
    const Row rows[] = {
        {"at the start", start, &cbAudioBR_Click, {}, "1561 KBit/S", false},
        {"Audio 1 unticked", with(start, [](WindowState& s) { s.audio1 = false; }), box, {}, "1710 KBit/S", false},
        {"both unticked", with(start, [](WindowState& s) { s.audio1 = s.audio2 = false; }), box, {}, "1859 KBit/S",
         false},
        {"both unticked, 256 chosen",
         with(start, [](WindowState& s) { s.audio1 = s.audio2 = false, s.rateIndex = 5; }), &cbAudioBR_Click, {},
         "1859 KBit/S", false},
        {"112 chosen", with(start, [](WindowState& s) { s.rateIndex = 0; }), &cbAudioBR_Click, {}, "1598 KBit/S",
         false},
        {"256 chosen", with(start, [](WindowState& s) { s.rateIndex = 5; }), &cbAudioBR_Click, {}, "1264 KBit/S",
         false},
        {"the disc one second on", with(start, [](WindowState& s) { s.cdSeconds = 4801; }), &scrCDSize_Change,
         {"txtCDSize=80:01"}, "1562 KBit/S", false},
        {"the disc at its end", with(start, [](WindowState& s) { s.cdSeconds = 7200; }), &scrCDSize_Scroll,
         {"txtCDSize=120:00"}, "2344 KBit/S", true},
        {"the stream one track step back", with(start, [](WindowState& s) { s.mpgSeconds = 3570; }),
         &scrMPGSize_Change, {"txtMPGSize=59:30", "txtMPEGSizeinSec=3570"}, "1577 KBit/S", false},
        {"the stream dragged to 2533", with(start, [](WindowState& s) { s.mpgSeconds = 2533; }),
         &scrMPGSize_Scroll, {"txtMPGSize=42:13", "txtMPEGSizeinSec=2533"}, "2344 KBit/S", false},
        {"the stream dragged to 2532", with(start, [](WindowState& s) { s.mpgSeconds = 2532; }),
         &scrMPGSize_Scroll, {"txtMPGSize=42:12", "txtMPEGSizeinSec=2532"}, "2344 KBit/S", true},
        {"the stream at its start", with(start, [](WindowState& s) { s.mpgSeconds = 1; }), &scrMPGSize_Change,
         {"txtMPGSize=00:01", "txtMPEGSizeinSec=01"}, "2344 KBit/S", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const WindowUpdate update = row.handler(row.state);
        EXPECT_FALSE(update.selectRateIndex.has_value()) << "only the load step selects";
        EXPECT_EQ(FieldsWritten(update), row.fields);
        // The checks below dereference the result, so a handler that gives none ends the test here
        // and the remaining rows are not run.
        ASSERT_TRUE(update.result.has_value());
        EXPECT_EQ(update.result->text, row.result);
        EXPECT_EQ(update.result->overLimit, row.overLimit);
        // Not by its colour alone: the ceiling is bold, the computed figure regular.
        EXPECT_EQ(update.result->weight, row.overLimit ? 700 : 400);
    }
}

// One state is taken from a computed result to the ceiling and back, which shows that the texts
// follow the present state alone and nothing of the ceiling lingers.
TEST(WindowBehaviour, TheCeilingIsDescribedSaidAndToldInItsToolTipInWords) {
    WindowState state = AfterLoad();
    const ResultShown computed = UpdateBitrate(state);
    EXPECT_EQ(computed.description, "Errechnete Video-Bitrate");
    EXPECT_EQ(computed.words, "Video-Bitrate 1561 KBit/S");
    EXPECT_EQ(computed.toolTip, "Video-Bitrate zum Füllen des Rohlings");

    // A stream of one second would need a far higher bitrate than 2344, so the ceiling applies.
    state.mpgSeconds = 1;
    const ResultShown ceiling = UpdateBitrate(state);
    EXPECT_EQ(ceiling.description, "Obergrenze: ersetzt die errechnete, zu hohe Video-Bitrate");
    EXPECT_EQ(ceiling.words, "Obergrenze 2344 KBit/S statt der zu hohen errechneten Video-Bitrate");
    EXPECT_EQ(ceiling.toolTip, ceiling.description);

    state.mpgSeconds = 3600;
    EXPECT_EQ(UpdateBitrate(state).toolTip, computed.toolTip) << "back below the ceiling, the design's tool-tip";
}

// The same stream length goes through a scroll with the thumb held, then through a change with it
// released. The result's text must be there in both cases, and only sayNow depends on thumbHeld.
TEST(WindowBehaviour, ADraggedThumbShowsEachResultButSaysItOnlyOnceLetGo) {
    WindowState state = AfterLoad();
    state.mpgSeconds = 1800;
    state.thumbHeld = true;
    const WindowUpdate dragging = scrMPGSize_Scroll(state);
    EXPECT_EQ(dragging.result->text, "2344 KBit/S");
    EXPECT_FALSE(dragging.result->sayNow);

    state.thumbHeld = false;
    EXPECT_TRUE(scrMPGSize_Change(state).result->sayNow);
    EXPECT_TRUE(cbAudioBR_Click(state).result->sayNow);
    // The thumb is no longer held here, so the silence comes from ColoursChanged itself. It still
    // returns the result, text included.
    const WindowUpdate recoloured = ColoursChanged(state);
    EXPECT_EQ(recoloured.result->text, "2344 KBit/S");
    EXPECT_FALSE(recoloured.result->sayNow) << "new colours are no news";
}

// Taken together, the rows ask for speech only when the window is shown and the words either
// differ from the last ones or are explicitly wanted again. Being shown comes first: even a wanted
// repeat stays silent without it.
TEST(WindowBehaviour, EachResultIsSaidOnceAndNothingBeforeTheWindowShows) {
    struct Row {
        const char* what;
        const char* lastSaid;
        const char* words;
        bool shown;
        bool again;
        bool said;
    };
    const Row rows[] = {
        {"a new result", "Video-Bitrate 1561 KBit/S", "Video-Bitrate 1562 KBit/S", true, false, true},
        {"the same result again", "Video-Bitrate 1562 KBit/S", "Video-Bitrate 1562 KBit/S", true, false, false},
        {"the first result, before the window shows", "", "Video-Bitrate 1561 KBit/S", false, false, false},
        {"a new one before it shows", "Video-Bitrate 1561 KBit/S", "Video-Bitrate 1710 KBit/S", false, false,
         false},
        {"the list's choice again as it takes the focus", "128 KBit/S", "128 KBit/S", true, true, true},
        {"nor that before the window shows", "128 KBit/S", "128 KBit/S", false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Speak returns the new speech state instead of changing the old one, so a caller has to
        // keep step.after for the next call.
        const SpeechStep step = Speak({row.lastSaid}, row.words, row.shown, row.again);
        EXPECT_EQ(step.sayNow, row.said);
        EXPECT_EQ(step.after.lastSaid, row.words) << "said or not, the words are what was said last";
    }
    // The window's first result, which came before it showed, is no news once it has.
    const Speech beforeShown = Speak({}, "Video-Bitrate 1561 KBit/S", false).after;
    // This holds only because the silent call before it recorded its words. If lastSaid were
    // updated only on speaking, the first result would be announced as soon as the window showed.
    EXPECT_FALSE(Speak(beforeShown, "Video-Bitrate 1561 KBit/S", true).sayNow);
}

// ScrollOf and ChangeOf look up a bar's handler by its id, and the fields written show that it is
// the right one: the stream's bar writes two fields, the disc's bar one.
TEST(WindowBehaviour, TheDragOfEitherBarRunsThatBarsHandlers) {
    WindowState state = AfterLoad();
    state = WithValue(state, ControlId::scrMPGSize, 3570);
    EXPECT_EQ(ValueOf(state, ControlId::scrMPGSize), 3570);
    EXPECT_EQ(FieldsWritten(ScrollOf(ControlId::scrMPGSize)(state)),
              (std::vector<std::string>{"txtMPGSize=59:30", "txtMPEGSizeinSec=3570"}));
    // The state still holds the stream's 3570 from above, yet only the disc's field may be written
    // below. 9999 is cut to 7200, which reads 120:00.
    state = WithValue(state, ControlId::scrCDSize, 9999);
    EXPECT_EQ(ValueOf(state, ControlId::scrCDSize), 7200) << "a value is kept within the bar's range";
    EXPECT_EQ(FieldsWritten(ChangeOf(ControlId::scrCDSize)(state)), (std::vector<std::string>{"txtCDSize=120:00"}));
}

// ValueAfter is checked for keys and for mouse presses. Both take the step from the bar's design
// and stop at its ends.
TEST(WindowBehaviour, AScrollBarsKeysAndPressesStepWithinItsRange) {
    struct Row {
        const design::ScrollBarDesign* bar;
        std::int16_t from;
        ScrollKey key;
        std::int16_t to;
    };
    const auto& cd = design::CdSizeBar;
    const auto& mpg = design::MpgSizeBar;
    // An arrow key moves either bar by 1, while a page is 60 on the disc's bar and 30 on the
    // stream's. A step past an end stops there instead of being refused: 7180 + 60 gives 7200, and
    // 20 - 30 gives 1, the stream's lowest value. The disc's lowest is 4000.
    const Row keys[] = {
        {&cd, 4800, ScrollKey::Left, 4799},     {&cd, 4800, ScrollKey::Up, 4799},
        {&cd, 4800, ScrollKey::Right, 4801},    {&cd, 4800, ScrollKey::Down, 4801},
        {&cd, 4800, ScrollKey::PageUp, 4740},   {&cd, 4800, ScrollKey::PageDown, 4860},
        {&cd, 4800, ScrollKey::Home, 4000},     {&cd, 4800, ScrollKey::End, 7200},
        {&cd, 4000, ScrollKey::Left, 4000},     {&cd, 7180, ScrollKey::PageDown, 7200},
        {&mpg, 3600, ScrollKey::PageUp, 3570},  {&mpg, 20, ScrollKey::PageUp, 1},
        {&mpg, 7200, ScrollKey::Right, 7200},   {&mpg, 3600, ScrollKey::End, 7200},
    };
    for (const Row& row : keys) {
        SCOPED_TRACE(std::to_string(row.from) + " key " + std::to_string(static_cast<int>(row.key)));
        EXPECT_EQ(ValueAfter(*row.bar, row.from, row.key), row.to);
    }
    // Presses on the arrows step like the arrow keys, and presses in the trough like the page
    // keys: 3600 - 30 is 3570, and 7190 + 30 is held at 7200.
    EXPECT_EQ(ValueAfter(cd, 4800, ScrollPress::RightArrow), 4801);
    EXPECT_EQ(ValueAfter(cd, 4800, ScrollPress::LeftArrow), 4799);
    EXPECT_EQ(ValueAfter(mpg, 3600, ScrollPress::TroughLeft), 3570);
    EXPECT_EQ(ValueAfter(mpg, 7190, ScrollPress::TroughRight), 7200);
}

// NextTabStop has no separate value for leaving the window. It returns the control it was given,
// and a caller must take that as the sign to let the focus go.
TEST(WindowBehaviour, TabMovesThroughTheDesignsStopsAndLeavesAtEitherEnd) {
    struct Row {
        ControlId from;
        bool backwards;
        ControlId to;
    };
    // The stops run scrCDSize, cbStream1, cbStream2, scrMPGSize, cbAudioBR. The text fields are
    // not among them but still have a place in the order: txtMPGSize lies between cbStream2 and
    // scrMPGSize, so Tab leads to the one and back to the other.
    const Row rows[] = {
        {ControlId::scrCDSize, false, ControlId::cbStream1},
        {ControlId::cbStream1, false, ControlId::cbStream2},
        {ControlId::cbStream2, false, ControlId::scrMPGSize},
        {ControlId::scrMPGSize, false, ControlId::cbAudioBR},
        {ControlId::cbAudioBR, false, ControlId::cbAudioBR},  // the last: the focus leaves
        {ControlId::cbAudioBR, true, ControlId::scrMPGSize},
        {ControlId::scrMPGSize, true, ControlId::cbStream2},
        {ControlId::cbStream1, true, ControlId::scrCDSize},
        {ControlId::scrCDSize, true, ControlId::scrCDSize},  // the first: the focus leaves
        // From a field that took the focus by a click, Tab goes on as from its place.
        {ControlId::txtCDSize, false, ControlId::scrCDSize},
        {ControlId::txtMPGSize, false, ControlId::scrMPGSize},
        {ControlId::txtMPGSize, true, ControlId::cbStream2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(design::Control(row.from).name) + (row.backwards ? " back" : " on"));
        EXPECT_EQ(design::NextTabStop(row.from, row.backwards), row.to);
    }
}

// The order matters, since the vectors are compared entry by entry: the font's own face comes
// first, then the fallbacks as they are listed.
TEST(WindowDesign, AFontNamesItsFaceThenEachFallbackInOrder) {
    using Faces = std::vector<std::string_view>;
    EXPECT_EQ(design::FacesOf(design::WindowFont),
              (Faces{"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Arimo"}));
    EXPECT_EQ(design::FacesOf(design::HeadingFont), design::FacesOf(design::WindowFont));
    // The fallbacks are split at commas, spaces around a name are trimmed and empty pieces
    // dropped, while a space inside a name stays: "B,C , D E,, " gives B, C and "D E".
    EXPECT_EQ(design::FacesOf({"A", "B,C , D E,, ", 1, 400}), (Faces{"A", "B", "C", "D E"}));
    EXPECT_EQ(design::FacesOf({"A", "", 1, 400}), (Faces{"A"}));
}

}  // namespace
}  // namespace ovinta::behaviour
