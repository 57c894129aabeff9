// The command history's stepping, call by call: each case adds entries and then checks what a
// series of Older ('<'), Newer ('>') and further additions ('+') return.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/command_history.h"
#include "tests/support/case_name.h"

namespace orvane {
namespace {

// Plays scripted steps on a CommandHistory and compares the text that each Older and Newer
// returns. A case first fills the history, then runs its steps in order on the same object, so an
// expected text depends on the steps before it. After the last step the entry under the cursor is
// checked as well. A separate test follows the count through a series of additions.
struct Step {
    char op;           // '<' Older, '>' Newer, '+' Add
    std::string text;  // what Older/Newer return, or what Add records
};

struct HistoryCase {
    const char* name;
    std::vector<std::string> added;
    std::vector<Step> steps;
    // The entry under the cursor after the last step, which need not be the text returned last:
    // Older returns an entry first and moves the cursor afterwards.
    std::string currentAfter;
};

class HistoryTest : public testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryTest, StepsAsRecorded) {
    const HistoryCase& c = GetParam();
    CommandHistory history;
    for (const std::string& line : c.added) history.Add(line);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        if (step.op == '+') {
            history.Add(step.text);
            continue;
        }
        std::string returned = step.op == '<' ? history.Older() : history.Newer();
        EXPECT_EQ(returned, step.text) << "step " << i << " (" << step.op << ")";
    }
    EXPECT_EQ(history.current(), c.currentAfter);
}

// With A, B, C the cursor starts on C. Older returns C and moves to B, returns B and moves to A,
// then stays on A and repeats it. Newer moves first and returns afterwards, so from A it gives B,
// then C; on the newest entry it returns an empty text and stays there.
INSTANTIATE_TEST_SUITE_P(
    Stepping, HistoryTest,
    testing::Values(
        HistoryCase{"EmptyList", {}, {{'<', ""}, {'>', ""}, {'<', ""}}, ""},
        HistoryCase{"OneEntryOlderRepeatsIt", {"A"}, {{'<', "A"}, {'<', "A"}, {'<', "A"}, {'>', ""}}, "A"},
        HistoryCase{"OlderToTheOldestThenNewerBack",
                    {"A", "B", "C"},
                    {{'<', "C"}, {'<', "B"}, {'<', "A"}, {'<', "A"}, {'>', "B"}, {'>', "C"}, {'>', ""}},
                    "C"},
        HistoryCase{"NewerAfterOlderRepeatsIt", {"A", "B", "C"}, {{'<', "C"}, {'>', "C"}, {'>', ""}}, "C"},
        HistoryCase{"OlderAfterNewerRepeatsIt", {"A", "B", "C"}, {{'<', "C"}, {'<', "B"}, {'>', "B"}, {'<', "B"}}, "A"},
        HistoryCase{"AddPutsTheCursorOnTheNewest",
                    {"A", "B", "C"},
                    {{'<', "C"}, {'<', "B"}, {'+', "D"}, {'<', "D"}, {'<', "C"}},
                    "B"},
        HistoryCase{"RepeatsAreKept", {"A", "A"}, {{'<', "A"}, {'<', "A"}, {'<', "A"}, {'>', "A"}}, "A"},
        HistoryCase{"EmptyEntryIsReturnedEmptyAndSteppedOver",
                    {"A", "", "B"},
                    {{'<', "B"}, {'<', ""}, {'<', "A"}, {'>', ""}, {'>', "B"}},
                    "B"},
        HistoryCase{"MarkIsKept", {"10 km_", "unit"}, {{'<', "unit"}, {'<', "10 km_"}}, "10 km_"}),
    testing_support::CaseName());

TEST(HistoryCount, CountsEveryAddition) {
    CommandHistory history;
    EXPECT_EQ(history.count(), 0);
    for (int i = 1; i <= 5; ++i) {
        // Odd rounds add an empty text, so blank entries must count like the others.
        history.Add(i % 2 ? "" : "x");
        EXPECT_EQ(history.count(), i);
    }
}

}  // namespace
}  // namespace orvane
