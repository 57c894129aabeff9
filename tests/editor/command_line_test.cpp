// The command line as the editor holds it: key presses and releases, blink ticks, Enter and the
// recall of recorded lines, and who is told of a change. Every front-end draws what this holds.

#include "editor/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/line_editing.h"
#include "editor/virtual_keys.h"
#include "tests/support/case_name.h"

namespace orvane {
namespace {

using Kind = KeyOutcome::Kind;

// One event reaching the editor.
struct Event {
    // Only Down and Up use the key; a Tick keeps vk::None.
    enum class Type { Down, Up, Tick } type;
    int key = vk::None;
};

Event Down(int key) {
    return {Event::Type::Down, key};
}
Event Up(int key) {
    return {Event::Type::Up, key};
}
const Event Tick{Event::Type::Tick};

// Passes the events on as a front-end does; Enter's line is executed by an engine that sets
// the line back to the mark, as the real one does when a command ends.
void Apply(CommandLine& line, const std::vector<Event>& events) {
    // The return values of KeyUp and BlinkTick are dropped here, since the tests that use this
    // look at the resulting text and history.
    for (const Event& event : events) {
        switch (event.type) {
            case Event::Type::Down:
                // The reset comes after KeyDown has recorded the line, so "10 km_" is in the
                // history while the line already shows "_" again.
                if (line.KeyDown(event.key).kind == Kind::Execute) line.SetText("_");
                break;
            case Event::Type::Up:
                line.KeyUp(event.key);
                break;
            case Event::Type::Tick:
                line.BlinkTick();
                break;
        }
    }
}

// A cursorPhase of true means that the next tick hides the mark. The tick sequences further down
// count from this state.
TEST(CommandLineTest, StartsWithTheMarkShiftUpAndAHidingTick) {
    CommandLine line;
    EXPECT_EQ(line.text(), "_");
    EXPECT_EQ(line.textWithoutMark(), "");
    EXPECT_FALSE(line.shiftDown());
    EXPECT_TRUE(line.cursorPhase());
    EXPECT_EQ(line.history().count(), 0);
}

// One key on a line; Shift held first where the row says so.
struct KeyCase {
    // Each row begins on a new CommandLine whose text is set to `start`; `kind` is what the press
    // of `key` itself must report, not the press of Shift.
    const char* name;
    std::string start;
    bool shift;
    int key;
    std::string after;
    Kind kind;
};

class KeyDownTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyDownTest, EditsTheLineOrLeavesIt) {
    const KeyCase& c = GetParam();
    CommandLine line;
    line.SetText(c.start);
    if (c.shift) {
        // Pressing Shift changes state but not the text, so it reports Nothing.
        EXPECT_EQ(line.KeyDown(vk::Shift).kind, Kind::Nothing);
    }
    EXPECT_EQ(line.KeyDown(c.key).kind, c.kind);
    EXPECT_EQ(line.text(), c.after);
    // Shift is never released in this test, so it must still be down if it was held. For the same
    // reason a row cannot use Shift as its own key.
    EXPECT_EQ(line.shiftDown(), c.shift);
}

// A typed character takes the place of a trailing mark and is otherwise appended: "12_" and a
// period give "12.", "10 k" and M give "10 km". Backspace works the other way round and removes
// the character before the mark, so "ab_" becomes "a_"; only when the mark stands alone does the
// mark itself go. Backspace on an empty line reports Nothing, because no text changed.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDownTest,
    testing::Values(KeyCase{"LetterReplacesTheMark", "_", false, 'A', "a", Kind::Edited},
                    KeyCase{"ShiftGivesUpperCase", "_", true, 'A', "A", Kind::Edited},
                    KeyCase{"ShiftLeavesDigits", "_", true, '1', "1", Kind::Edited},
                    KeyCase{"ShiftLeavesTheAsterisk", "_", true, vk::Oem1, "*", Kind::Edited},
                    KeyCase{"LetterAfterTheLine", "10 k", false, 'M', "10 km", Kind::Edited},
                    KeyCase{"PeriodAfterDigitsAndMark", "12_", false, vk::OemPeriod, "12.", Kind::Edited},
                    KeyCase{"SpaceOnEmptyLine", "", false, vk::Space, " ", Kind::Edited},
                    KeyCase{"MediaKeyGivesDollar", "_", false, 180, "$", Kind::Edited},
                    KeyCase{"KeypadDigitAppendsNothing", "1_", false, vk::Numpad0 + 5, "1_", Kind::Nothing},
                    KeyCase{"KeypadDivideAppendsNothing", "1_", false, vk::Divide, "1_", Kind::Nothing},
                    KeyCase{"LeftAppendsNothing", "1_", false, vk::Left, "1_", Kind::Nothing},
                    KeyCase{"RightAppendsNothing", "1_", false, vk::Right, "1_", Kind::Nothing},
                    KeyCase{"EscapeAppendsNothing", "1_", false, vk::Escape, "1_", Kind::Nothing},
                    KeyCase{"CapsLockAppendsNothing", "1_", false, vk::CapsLock, "1_", Kind::Nothing},
                    KeyCase{"BackspaceOnTheMark", "_", false, vk::Backspace, "", Kind::Edited},
                    KeyCase{"BackspaceOnOneLetter", "a", false, vk::Backspace, "", Kind::Edited},
                    KeyCase{"BackspaceOnEmptyLine", "", false, vk::Backspace, "", Kind::Nothing},
                    KeyCase{"BackspaceKeepsTheMark", "ab_", false, vk::Backspace, "a_", Kind::Edited},
                    KeyCase{"BackspaceWithoutMark", "ab", false, vk::Backspace, "a", Kind::Edited},
                    KeyCase{"UpWithEmptyHistory", "10 km", false, vk::Up, "10 km", Kind::Nothing},
                    KeyCase{"DownWithEmptyHistory", "10 km", false, vk::Down, "10 km", Kind::Nothing}),
    testing_support::CaseName());

// Events in a row, then the line.
struct SequenceCase {
    // The events go through Apply, so an Enter in the list also puts the line back to "_" before
    // the next event.
    const char* name;
    std::string start;
    std::vector<Event> events;
    std::string after;
};

class SequenceTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceTest, EndsWithTheLine) {
    const SequenceCase& c = GetParam();
    CommandLine line;
    line.SetText(c.start);
    // Only the final text is compared; a wrong step in between shows up only if it affects the
    // end.
    Apply(line, c.events);
    EXPECT_EQ(line.text(), c.after);
}

// Ticks alternate between hiding and showing, and keys do not restart that turn: A, Tick, Tick
// gives "a", "a", "a_", but Tick, A, Tick gives "", "a", "a_". Shift is a state and not a count,
// so one release ends two presses. In the row with the empty entry, the first Up meets "" and
// leaves "_", and the second brings "a". In the last row two Ups show "b" and then "a", the first
// Down returns to "b", and further Downs stay there.
INSTANTIATE_TEST_SUITE_P(
    Events, SequenceTest,
    testing::Values(
        SequenceCase{
            "ShiftReleaseGivesLowerCaseAgain", "_", {Down(vk::Shift), Down('A'), Up(vk::Shift), Down('B')}, "Ab"},
        SequenceCase{"ReleaseOfAnotherKeyKeepsShift", "_", {Down(vk::Shift), Up('A'), Down('B')}, "B"},
        SequenceCase{
            "ShiftPressedTwiceReleasedOnce", "_", {Down(vk::Shift), Down(vk::Shift), Up(vk::Shift), Down('C')}, "c"},
        SequenceCase{"CapsLockLeavesLettersLowerCase", "_", {Down(vk::CapsLock), Down('Q')}, "q"},
        SequenceCase{"TheMarkReturnsAtTheShowingTick", "_", {Down('A'), Tick, Tick}, "a_"},
        SequenceCase{"TheTickGoesByThePhaseAlone", "_", {Tick, Down('A'), Tick}, "a_"},
        SequenceCase{"AHidingTickAfterAKeyKeepsTheMarkAway", "_", {Tick, Tick, Down('A'), Tick}, "a"},
        SequenceCase{"BackspaceOnTheMarkThenAShowingTick", "_", {Down(vk::Backspace), Tick, Tick}, "_"},
        SequenceCase{"TwoBackspacesOnTwoLettersAndMark", "ab_", {Down(vk::Backspace), Down(vk::Backspace)}, "_"},
        SequenceCase{"UpRecallsTheLineAsRecorded", "10 km_", {Down(vk::Enter), Down(vk::Up)}, "10 km_"},
        SequenceCase{"UpRecallsALineRecordedWithoutMark", "10 km", {Down(vk::Enter), Down(vk::Up)}, "10 km"},
        SequenceCase{"AnEmptyEntryIsNeverShown",
                     "_",
                     {Down('A'), Down(vk::Enter), Down(vk::Backspace), Down(vk::Enter), Down(vk::Up), Down(vk::Up)},
                     "a"},
        SequenceCase{"DownOnTheNewestLeavesARecalledLine",
                     "_",
                     {Down('A'), Down(vk::Enter), Down('B'), Down(vk::Enter), Down(vk::Up), Down(vk::Up),
                      Down(vk::Down), Down(vk::Down), Down(vk::Down)},
                     "b"}),
    testing_support::CaseName());

// Lines after successive ticks: the first tick hides, the next shows, and so on.
struct BlinkCase {
    // `afterTicks` holds the full text after each tick, starting from a new CommandLine, so its
    // first entry follows a hiding tick.
    const char* name;
    std::string start;
    std::vector<std::string> afterTicks;
};

class BlinkTickTest : public testing::TestWithParam<BlinkCase> {};

TEST_P(BlinkTickTest, HidesAndShowsTheMarkInTurn) {
    const BlinkCase& c = GetParam();
    CommandLine line;
    line.SetText(c.start);
    std::string before = c.start;
    for (const std::string& expected : c.afterTicks) {
        // The call inside the expectation is the tick itself, so it must run exactly once per
        // entry and before the text is compared.
        EXPECT_EQ(line.BlinkTick(), expected != before) << "a tick asks for drawing exactly when it changes the line";
        EXPECT_EQ(line.text(), expected);
        // The next comparison uses the expected text, not the actual one, so the return value is
        // always judged against the table.
        before = expected;
    }
}

// Hiding removes one mark at most and showing adds one only where none ends the line. From "a__"
// the first tick leaves "a_", the second finds a mark there and changes nothing, and the third
// leaves "a". Hiding on an empty line also changes nothing, so that tick must return false.
INSTANTIATE_TEST_SUITE_P(Ticks, BlinkTickTest,
                         testing::Values(BlinkCase{"MarkAlone", "_", {"", "_", "", "_"}},
                                         BlinkCase{"TypedLine", "10 km", {"10 km", "10 km_", "10 km", "10 km_"}},
                                         BlinkCase{"EmptyLine", "", {"", "_", "", "_"}},
                                         BlinkCase{"ExitLine", "exit_", {"exit", "exit_", "exit"}},
                                         BlinkCase{"RecalledLineWithTwoMarks", "a__", {"a_", "a_", "a"}}),
                         testing_support::CaseName());

TEST(CommandLineTest, EnterRecordsTheLineAsDisplayedAndAsksToExecuteIt) {
    // A new CommandLine for each text keeps the expected count at 1. The mark alone and the empty
    // line are recorded like any other.
    for (std::string shown : {"10 km to m_", "10 km to m", "_", "", "exit_"}) {
        CommandLine line;
        line.SetText(shown);
        EXPECT_EQ(line.KeyDown(vk::Enter), (KeyOutcome{Kind::Execute, shown}));
        EXPECT_EQ(line.text(), shown) << "the engine, not the editor, sets the line when the command ends";
        EXPECT_EQ(line.history().count(), 1);
        EXPECT_EQ(line.history().current(), shown);
    }
}

// Older returns and then steps back, Newer steps and then returns, and an empty result leaves
// the line as it is.
TEST(CommandLineTest, UpAndDownStepThroughTheHistory) {
    // The history built here is "unit", "10 km" and "", oldest first. Letters come out in lower
    // case because Shift is not held.
    CommandLine line;
    Apply(line, {Down('U'), Down('N'), Down('I'), Down('T'), Down(vk::Enter)});
    Apply(line, {Down('1'), Down('0'), Down(vk::Space), Down('K'), Down('M'), Down(vk::Enter)});
    // Apply has left "_" on the line after the last Enter; clearing it first is what makes the
    // next Enter record an empty entry.
    line.SetText("");
    Apply(line, {Down(vk::Enter)});  // an empty entry, never shown
    // The first Up returns the newest entry, "", so the line stays "_" while the position moves
    // back to "10 km". The next two show "10 km" and "unit", and the fourth stays at the oldest.
    // Down first moves to "10 km" and shows it, then reaches "" and leaves the text alone. The Up
    // after that returns "" once more, which is why "10 km" stands for two Ups before "unit"
    // appears.
    const std::pair<int, const char*> steps[] = {
        {vk::Up, "_"},       {vk::Up, "10 km"},   {vk::Up, "unit"},  {vk::Up, "unit"},  {vk::Down, "10 km"},
        {vk::Down, "10 km"}, {vk::Down, "10 km"}, {vk::Up, "10 km"}, {vk::Up, "10 km"}, {vk::Up, "unit"},
    };
    // All steps share one history position, so each expected text depends on the steps before it;
    // adding or moving a row changes the ones that follow.
    for (const auto& [key, expected] : steps) {
        line.KeyDown(key);
        EXPECT_EQ(line.text(), expected);
    }
    // Stepping through the history adds nothing to it, and the empty entry counts although it is
    // never shown.
    EXPECT_EQ(line.history().count(), 3);
}

TEST(CommandLineTest, TextWithoutMarkDropsOneTrailingMark) {
    // Only a single mark at the very end is dropped: "a__" keeps its first one and "a_b" is
    // untouched.
    const std::pair<const char*, const char*> cases[] = {
        {"12_", "12"}, {"12", "12"}, {"_", ""}, {"", ""}, {"a__", "a_"}, {"a_b", "a_b"},
    };
    for (const auto& [shown, read] : cases) {
        CommandLine line;
        line.SetText(shown);
        EXPECT_EQ(line.textWithoutMark(), read) << shown;
    }
}

// A paste types the clipboard's first line at the end of the line, in place of the mark, with
// only the characters some key types: letters, digits, the space and "!" to "/".
struct PasteCase {
    // A row whose `after` equals `start` stands for a paste that must do nothing; the test takes
    // both the return value and the listener count from that comparison.
    const char* name;
    std::string start;
    std::string clipboard;
    std::string after;
};

class PasteTest : public testing::TestWithParam<PasteCase> {};

TEST_P(PasteTest, TypesTheFirstLineThatKeysCanType) {
    const PasteCase& c = GetParam();
    CommandLine line;
    line.SetText(c.start);
    int heard = 0;
    // The listener is set after SetText, so the change that prepares the line is not counted.
    line.SetChangeListener([&](const std::string&) { ++heard; });
    EXPECT_EQ(line.Paste(c.clipboard), c.after != c.start);
    EXPECT_EQ(line.text(), c.after);
    // A paste is one change however many characters it adds, so the listener hears it once.
    EXPECT_EQ(heard, c.after != c.start ? 1 : 0);
}

// Characters that no key types are left out and nothing takes their place, so dropping "=" leaves
// two spaces in a row, and the two bytes of a non-ASCII letter both vanish. An underscore in the
// clipboard is dropped as well. The mark gives way only if something is typed: "12_" stays whole
// when the first line is empty or has nothing usable, and later lines are not tried instead.
INSTANTIATE_TEST_SUITE_P(
    Clipboards, PasteTest,
    testing::Values(PasteCase{"OnTheMark", "_", "10 km to m", "10 km to m"},
                    PasteCase{"AfterTypedText", "10 km_", " to m", "10 km to m"},
                    PasteCase{"WhileTheMarkIsHidden", "10 km", " m", "10 km m"},
                    PasteCase{"OnAnEmptyLine", "", "5 ft in", "5 ft in"},
                    PasteCase{"FirstLineOnly", "_", "1 kg lb\n2 g kg", "1 kg lb"},
                    PasteCase{"CarriageReturnEndsTheLine", "_", "1 kg lb\r\n2 g kg", "1 kg lb"},
                    PasteCase{"LettersOfBothCasesAndDigits", "_", "Length KM 0123456789", "Length KM 0123456789"},
                    PasteCase{"PunctuationKeysCanType", "_", "!\"#$%&'()*+,-./", "!\"#$%&'()*+,-./"},
                    PasteCase{"EqualsSignDropped", "_", "10.0000 km = 10000.0000 m", "10.0000 km  10000.0000 m"},
                    PasteCase{"TabsMarksAndColonsDropped", "_", "\t3 ft_in:", "3 ftin"},
                    PasteCase{"NonAsciiDropped", "_", "2 \xC2\xB5m m", "2 m m"},
                    PasteCase{"NothingTypeable", "12_", "\xC3\xBC\t:", "12_"},
                    PasteCase{"EmptyClipboard", "12_", "", "12_"},
                    PasteCase{"EmptyFirstLine", "12_", "\n10 km m", "12_"}),
    testing_support::CaseName());

// The keys that paste; every other combination is a key like any other.
struct PasteKeyCase {
    const char* name;
    int key;
    // The order control, shift, alt is the parameter order of IsPasteKey; since all are bool, a
    // swap would compile unnoticed.
    bool control, shift, alt;
    bool pastes;
};

class PasteKeyTest : public testing::TestWithParam<PasteKeyCase> {};

TEST_P(PasteKeyTest, OnlyControlVAndShiftInsert) {
    const PasteKeyCase& c = GetParam();
    EXPECT_EQ(IsPasteKey(c.key, c.control, c.shift, c.alt), c.pastes);
}

// The modifiers must match exactly: Control with V pastes, but adding Shift or Alt to it does not,
// and Insert needs Shift alone.
INSTANTIATE_TEST_SUITE_P(Keys, PasteKeyTest,
                         testing::Values(PasteKeyCase{"ControlV", 'V', true, false, false, true},
                                         PasteKeyCase{"ShiftInsert", vk::Insert, false, true, false, true},
                                         PasteKeyCase{"VAlone", 'V', false, false, false, false},
                                         PasteKeyCase{"ShiftV", 'V', false, true, false, false},
                                         PasteKeyCase{"ControlShiftV", 'V', true, true, false, false},
                                         PasteKeyCase{"ControlAltV", 'V', true, false, true, false},
                                         PasteKeyCase{"ControlC", 'C', true, false, false, false},
                                         PasteKeyCase{"InsertAlone", vk::Insert, false, false, false, false},
                                         PasteKeyCase{"ControlInsert", vk::Insert, true, false, false, false},
                                         PasteKeyCase{"ShiftAltInsert", vk::Insert, false, true, true, false}),
                         testing_support::CaseName());

// The listener hears of every change, after it, with the text before; never of an event that
// changed nothing.
TEST(CommandLineTest, TheListenerHearsEachChangeWithThePreviousText) {
    CommandLine line;
    std::vector<std::pair<std::string, std::string>> heard;  // previous, then current
    // The listener runs after the change, so line.text() gives the new text while the argument
    // gives the old one.
    line.SetChangeListener([&](const std::string& previous) { heard.emplace_back(previous, line.text()); });

    line.KeyDown('K');            // "_" -> "k"
    line.KeyDown(vk::Left);       // nothing
    // Shift stays down from here on, so a letter pressed later in this test would come out in
    // upper case.
    line.KeyDown(vk::Shift);      // nothing
    line.BlinkTick();             // hiding tick on "k": nothing
    line.BlinkTick();             // "k" -> "k_"
    line.SetText("k_");           // the same text: nothing
    // The outcome is ignored, and the SetText that follows does what the engine would do. The
    // recorded text is "k_", with its mark, and that is what Up brings back.
    line.KeyDown(vk::Enter);      // records and asks to execute: the line stays
    line.SetText("_");            // "k_" -> "_"
    line.KeyDown(vk::Up);         // "_" -> "k_"
    line.KeyDown(vk::Backspace);  // "k_" -> "_"

    // Ten calls lead to five entries. Each pair begins with the text the pair before it ended
    // with, so a change that went unreported would break the chain.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"_", "k"}, {"k", "k_"}, {"k_", "_"}, {"_", "k_"}, {"k_", "_"},
    };
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace orvane
