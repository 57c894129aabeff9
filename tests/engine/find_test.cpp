/*
 * Checks the "find" command by running lines through the engine harness and comparing what is
 * printed. The parameterized cases use the standard table and first run a conversion that sets the
 * pair km/m, so that a find which disturbed the pair or the panels would show. The single tests
 * load or release a table, or turn hold mode on first, where the shared set-up cannot show the
 * case.
 */
#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <string>
#include <vector>

#include "tests/engine/engine_harness.h"

namespace orvane {
namespace {

using testing_support::EngineHarness;
using Lines = std::vector<std::string>;

struct FindCase {
    const char* name;
    std::string line;
    // Without the closing empty line, which the test body appends.
    Lines printed;
    CommandOutcome outcome;
};

class FindTest : public EngineHarness, public testing::WithParamInterface<FindCase> {};

// The standard table: Length m km ft in zero endless huge, Mass kg g lb, Width w, Len x.
TEST_P(FindTest, ListsMatchingUnitsByCategory) {
    const FindCase& c = GetParam();
    // Puts km/m in use; the checks at the end expect it to survive refused lines as well as
    // successful ones.
    Run("10 km m");
    Lines expected = c.printed;
    expected.push_back("");
    EXPECT_EQ(Run(c.line), expected);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(PairNames(), "km/m") << "the pair in use stays";
    EXPECT_EQ(PanelPair(), "km/m");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FindTest,
    testing::Values(
        FindCase{"NamesInTheirCategories", "find k", {"## Length ##", "km", "## Mass ##", "kg"}, CommandOutcome::Done},
        FindCase{"AnyCaseOfAsciiLetters", "find KM", {"## Length ##", "km"}, CommandOutcome::Done},
        FindCase{"InsideNames", "find ndl", {"## Length ##", "endless"}, CommandOutcome::Done},
        // "Length" and "Len" contain "len": all their units, in table order.
        FindCase{"CategoryNameListsAllItsUnits",
                 "find LEN",
                 {"## Length ##", "m, km, ft, in, zero, endless, huge", "## Len ##", "x"},
                 CommandOutcome::Done},
        FindCase{"NoMatch", "find zz", {"no unit matches [zz]."}, CommandOutcome::Refused},
        FindCase{"NoText", "find", {"find needs a text, as in: find gal"}, CommandOutcome::Refused},
        FindCase{"MarkAndSpaces", "  find   lb _", {"## Mass ##", "lb"}, CommandOutcome::Done},
        // Three words are a conversion line, as for "unit".
        FindCase{"ThreeWordsAreNoFind", "find km m", {"value [find] is not a number."}, CommandOutcome::Refused},
        FindCase{"CaseMatters", "Find km", {"Command [Find] is not defined."}, CommandOutcome::Refused}),
    testing_support::CaseName());

TEST_F(EngineHarness, FindKeepsHoldModeAndTheHeldPair) {
    Run("hold km m");
    EXPECT_EQ(Run("find lb"), (Lines{"## Mass ##", "lb", ""}));
    EXPECT_EQ(Run("find"), (Lines{"find needs a text, as in: find gal", ""})) << "not a held conversion";
    EXPECT_TRUE(engine.HoldMode());
    EXPECT_TRUE(PanelsLowered());
    // The bare value still goes through the held pair, so neither find replaced it or switched the
    // mode off.
    EXPECT_EQ(Run("2"), (Lines{"2.0000 km = 2000.0000 m", ""}));
}

TEST_F(EngineHarness, FindListsANameAsOftenAsTheTableHasIt) {
    Load("Volume gal 3.785411784\nVolume L 1\nVolume gal 4.54609\nOther galaxy 1\n");
    EXPECT_EQ(Run("find GAL"), (Lines{"## Volume ##", "gal, gal", "## Other ##", "galaxy", ""}));
}

TEST_F(EngineHarness, FindComparesOnlyAsciiLettersWithoutCase) {
    // The second bytes, 0xA9 and 0x89, differ by 0x20 just as "a" and "A" do, so a case fold
    // applied to bytes beyond ASCII would list both names.
    Load("Length \xc3\xa9t 1\nLength \xc3\x89T 2\n");  // "ét" and "ÉT" in UTF-8
    EXPECT_EQ(Run("find \xc3\xa9t"), (Lines{"## Length ##", "\xc3\xa9t", ""}));
}

TEST_F(EngineHarness, FindWithoutATable) {
    engine.ReleaseUnitTable();
    EXPECT_EQ(Run("find m"), (Lines{"no unit matches [m].", ""}));
}

}  // namespace
}  // namespace orvane
