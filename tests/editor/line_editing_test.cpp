// The command line editor's rules: what each key code appends, Backspace, and the blink.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/line_editing.h"
#include "editor/virtual_keys.h"
#include "tests/support/case_name.h"

namespace orvane {
namespace {

// Checks three functions of the line editor with tables of cases: the character a key code types,
// the line an edit leaves, and the line a blink tick shows. The functions are called with plain
// values and compared by result, so no state passes from one case to the next. The cursor mark is
// a trailing '_' in the line itself, which is why edits and ticks have to tell it from typed text.
struct KeyCase {
    const char* name;
    int key;
    bool shift;
    // Empty for a key that types nothing.
    std::optional<char> typed;
};

class CharacterForKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(CharacterForKeyTest, AppendsItsCharacter) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(CharacterForKey(c.key, c.shift), c.typed);
}

// Shift changes only the case of letters: '1' stays '1' and the period stays '.'. Codes 177, 180
// and 185 type the ASCII character 144 below them, for example 177 - 144 = 33, which is '!'.
// Several codes without a character sit right beside a range that has them: 58 follows '9', 64
// precedes 'A', 91 follows 'Z' and 176 precedes 177. A range check that is off by one fails on
// these.
INSTANTIATE_TEST_SUITE_P(
    Keys, CharacterForKeyTest,
    testing::Values(KeyCase{"LetterA", 'A', false, 'a'}, KeyCase{"LetterZ", 'Z', false, 'z'},
                    KeyCase{"ShiftLetterA", 'A', true, 'A'}, KeyCase{"ShiftLetterZ", 'Z', true, 'Z'},
                    KeyCase{"Digit0", '0', false, '0'}, KeyCase{"ShiftDigit1", '1', true, '1'},
                    KeyCase{"Digit9", '9', false, '9'}, KeyCase{"Space", vk::Space, false, ' '},
                    KeyCase{"ShiftSpace", vk::Space, true, ' '}, KeyCase{"Code177", 177, false, '!'},
                    KeyCase{"Code180", 180, false, '$'}, KeyCase{"Code185", 185, false, ')'},
                    KeyCase{"Oem1", vk::Oem1, false, '*'}, KeyCase{"ShiftOem1", vk::Oem1, true, '*'},
                    KeyCase{"OemPlus", vk::OemPlus, false, '+'}, KeyCase{"OemComma", vk::OemComma, false, ','},
                    KeyCase{"OemMinus", vk::OemMinus, false, '-'}, KeyCase{"OemPeriod", vk::OemPeriod, true, '.'},
                    KeyCase{"Oem2", vk::Oem2, false, '/'}, KeyCase{"Oem3", vk::Oem3, false, std::nullopt},
                    KeyCase{"Code176", 176, false, std::nullopt}, KeyCase{"Numpad0", vk::Numpad0, false, std::nullopt},
                    KeyCase{"Divide", vk::Divide, false, std::nullopt}, KeyCase{"Left", vk::Left, false, std::nullopt},
                    KeyCase{"Right", vk::Right, false, std::nullopt},
                    KeyCase{"CapsLock", vk::CapsLock, false, std::nullopt},
                    KeyCase{"Shift", vk::Shift, true, std::nullopt}, KeyCase{"AtSign64", 64, false, std::nullopt},
                    KeyCase{"Bracket91", 91, false, std::nullopt}, KeyCase{"Colon58", 58, false, std::nullopt}),
    testing_support::CaseName());

struct EditCase {
    const char* name;
    std::string line;
    int key;
    bool shift;
    // No value means that the key is no edit and the line stays as it is; an empty string means
    // that the edit leaves an empty line. The two must not be confused.
    std::optional<std::string> edited;
};

class EditedLineTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditedLineTest, WritesTheLineOrLeavesIt) {
    const EditCase& c = GetParam();
    EXPECT_EQ(EditedLine(c.line, c.key, c.shift), c.edited);
}

// A typed character replaces one trailing mark and adds no new one: "a__" loses its last '_' and
// becomes "a_b". Backspace deletes the character before the mark and keeps the mark, so "ab_"
// becomes "a_" and "a_" becomes "_". When the mark stands alone Backspace removes it, and on an
// empty line the result is an empty line, not a missing value. Keypad digits, Left and Enter give
// no value.
INSTANTIATE_TEST_SUITE_P(Lines, EditedLineTest,
                         testing::Values(EditCase{"LetterReplacesTheMark", "_", 'A', false, "a"},
                                         EditCase{"LetterWithoutMark", "10 k", 'M', false, "10 km"},
                                         EditCase{"PeriodAfterDigits", "12_", vk::OemPeriod, false, "12."},
                                         EditCase{"LetterOnEmptyLine", "", 'B', true, "B"},
                                         EditCase{"OnlyOneMarkStripped", "a__", 'B', false, "a_b"},
                                         EditCase{"BackspaceOnMark", "_", vk::Backspace, false, ""},
                                         EditCase{"BackspaceOnEmpty", "", vk::Backspace, false, ""},
                                         EditCase{"BackspaceOnOneLetter", "a", vk::Backspace, false, ""},
                                         EditCase{"BackspaceKeepsTheMark", "ab_", vk::Backspace, false, "a_"},
                                         EditCase{"BackspaceWithoutMark", "ab", vk::Backspace, false, "a"},
                                         EditCase{"BackspaceOnLetterAndMark", "a_", vk::Backspace, false, "_"},
                                         EditCase{"KeypadDigitIgnored", "1_", vk::Numpad0 + 5, false, std::nullopt},
                                         EditCase{"LeftIgnored", "1_", vk::Left, false, std::nullopt},
                                         EditCase{"EnterIsNoEdit", "1_", vk::Enter, false, std::nullopt}),
                         testing_support::CaseName());

struct BlinkCase {
    const char* name;
    std::string line;
    // True for the tick that hides the mark, false for the one that shows it.
    bool phase;
    std::string blinked;
};

class BlinkTest : public testing::TestWithParam<BlinkCase> {};

TEST_P(BlinkTest, HidesOrShowsTheMark) {
    const BlinkCase& c = GetParam();
    EXPECT_EQ(BlinkedLine(c.line, c.phase), c.blinked);
}

// Ticks can be repeated without harm: hiding leaves "10" alone, and showing leaves "10_" with its
// single mark instead of adding a second. An empty line blinks between "" and "_".
INSTANTIATE_TEST_SUITE_P(Ticks, BlinkTest,
                         testing::Values(BlinkCase{"HidingTickRemovesMark", "10_", true, "10"},
                                         BlinkCase{"HidingTickWithoutMark", "10", true, "10"},
                                         BlinkCase{"HidingTickOnEmpty", "", true, ""},
                                         BlinkCase{"HidingTickOnMarkAlone", "_", true, ""},
                                         BlinkCase{"ShowingTickAddsMark", "10", false, "10_"},
                                         BlinkCase{"ShowingTickKeepsMark", "10_", false, "10_"},
                                         BlinkCase{"ShowingTickOnEmpty", "", false, "_"},
                                         BlinkCase{"ExitLineShowing", "exit", false, "exit_"},
                                         BlinkCase{"ExitLineHiding", "exit_", true, "exit"}),
                         testing_support::CaseName());

}  // namespace
}  // namespace orvane
