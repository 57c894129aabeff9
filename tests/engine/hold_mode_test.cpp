/*
 * Checks hold mode, in which a bare value is converted with the held pair. The table cases run
 * some preparatory lines and then one line, and compare its output, the mode, the pair in use, the
 * pair on the panels and the panels' look. Further tests put a pair in place through RestoreState
 * or release the unit table, to pin down how the engine's records, the panels and the remembered
 * names relate.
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

// Follows hold mode in every case below: lowered while it is on, raised while it is off.
enum class Look { Raised, Lowered };

struct HoldCase {
    const char* name;
    // Lines run first to reach the starting state; their output is not checked.
    Lines before;
    std::string line;
    Lines printed;  // without the closing empty line
    bool holdAfter;
    std::string pairAfter;    // CurUnit1/CurUnit2
    std::string panelsAfter;  // texts of panels 1 and 3
    Look look;
};

class HoldModeTest : public EngineHarness, public testing::WithParamInterface<HoldCase> {};

TEST_P(HoldModeTest, FollowsTheStateTable) {
    const HoldCase& c = GetParam();
    RunAll(c.before);
    Lines expected = c.printed;
    expected.push_back("");
    EXPECT_EQ(Run(c.line), expected);
    EXPECT_EQ(engine.HoldMode(), c.holdAfter);
    EXPECT_EQ(PairNames(), c.pairAfter);
    EXPECT_EQ(PanelPair(), c.panelsAfter);
    if (c.look == Look::Lowered)
        EXPECT_TRUE(PanelsLowered());
    else
        EXPECT_TRUE(PanelsRaised());
}

const Lines Converted{"1 ft in"};
// The conversion puts ft/in in use and the bare "hold" then holds it, so cases that start here
// expect ft/in unless their line names a new pair to hold.
const Lines Holding{"1 ft in", "hold"};

// A bare "hold" switches the mode each time, taking the pair of the last conversion. With no pair
// there is nothing to hold, so the mode stays off and the line says so.
INSTANTIATE_TEST_SUITE_P(
    Toggle, HoldModeTest,
    testing::Values(
        HoldCase{
            "OnAfterAConversion", Converted, "hold", {"Hold ON : ft >> in"}, true, "ft/in", "ft/in", Look::Lowered},
        HoldCase{"OffAgain", Holding, "hold", {"Hold OFF"}, false, "ft/in", "ft/in", Look::Raised},
        HoldCase{"SecondWordPlaysNoPart",
                 Converted,
                 "hold km",
                 {"Hold ON : ft >> in"},
                 true,
                 "ft/in",
                 "ft/in",
                 Look::Lowered},
        HoldCase{"NoPairYet",
                 {},
                 "hold",
                 {"Hold unit is not defined.", "Hold mode is not changed."},
                 false,
                 "none/none",
                 "TBD/TBD",
                 Look::Raised}),
    testing_support::CaseName());

// "hold" with two units sets the pair directly, without an earlier conversion, and replaces a pair
// already held. It does not toggle: from Holding, "hold km m" leaves the mode on. With "si" the
// second unit becomes the base unit, so km gives km/m. A refused pair changes neither the mode nor
// the pair, whichever state it started from.
INSTANTIATE_TEST_SUITE_P(
    PairForm, HoldModeTest,
    testing::Values(
        HoldCase{"HoldsAPair", {}, "hold km m", {"Hold ON : km >> m"}, true, "km/m", "km/m", Look::Lowered},
        HoldCase{"WithTo", {}, "hold km to m", {"Hold ON : km >> m"}, true, "km/m", "km/m", Look::Lowered},
        HoldCase{"WithSi", {}, "hold km si", {"Hold ON : km >> m"}, true, "km/m", "km/m", Look::Lowered},
        HoldCase{
            "ReplacesTheHeldPair", Holding, "hold km m", {"Hold ON : km >> m"}, true, "km/m", "km/m", Look::Lowered},
        HoldCase{"TwoCategoriesHoldOff",
                 Converted,
                 "hold km kg",
                 {"unit1 [km] is Length", "unit2 [kg] is Mass", "Hold mode is not changed."},
                 false,
                 "ft/in",
                 "ft/in",
                 Look::Raised},
        // Hold mode stays on with the held pair, and the panels keep saying so.
        HoldCase{"TwoCategoriesHoldOn",
                 Holding,
                 "hold km kg",
                 {"unit1 [km] is Length", "unit2 [kg] is Mass", "Hold mode is not changed."},
                 true,
                 "ft/in",
                 "ft/in",
                 Look::Lowered},
        HoldCase{
            "UnknownUnit", Holding, "hold km zz", {"unit2 [zz] is unknown."}, true, "ft/in", "ft/in", Look::Lowered}),
    testing_support::CaseName());

// In hold mode a single word, even an empty one, is read as a value for the held pair. A line that
// names units converts with those units once and leaves the held pair alone. A first word that is
// no number is reported as an unknown command in a line of two words, but as a bad value in a line
// of three. Two categories in a one-off conversion print only the closing empty line.
INSTANTIATE_TEST_SUITE_P(
    Conversions, HoldModeTest,
    testing::Values(
        HoldCase{"BareValue", Holding, "10", {"10.0000 ft = 120.0000 in"}, true, "ft/in", "ft/in", Look::Lowered},
        HoldCase{"BareWord", Holding, "abc", {"value [abc] is not a number."}, true, "ft/in", "ft/in", Look::Lowered},
        HoldCase{
            "WordAndUnit", Holding, "abc km", {"Command [abc] is not defined."}, true, "ft/in", "ft/in", Look::Lowered},
        HoldCase{"EmptyLine", Holding, "", {"value [] is not a number."}, true, "ft/in", "ft/in", Look::Lowered},
        HoldCase{
            "OneOffToBaseUnit", Holding, "10 km", {"10.0000 km = 10000.0000 m"}, true, "ft/in", "ft/in", Look::Lowered},
        HoldCase{
            "OneOffPair", Holding, "10 km to m", {"10.0000 km = 10000.0000 m"}, true, "ft/in", "ft/in", Look::Lowered},
        HoldCase{"OneOffTwoCategories", Holding, "10 km kg", {}, true, "ft/in", "ft/in", Look::Lowered},
        HoldCase{
            "OneOffUnknown", Holding, "10 km zz", {"unit2 [zz] is unknown."}, true, "ft/in", "ft/in", Look::Lowered},
        HoldCase{"OneOffNoValue",
                 Holding,
                 "abc km m",
                 {"value [abc] is not a number."},
                 true,
                 "ft/in",
                 "ft/in",
                 Look::Lowered}),
    testing_support::CaseName());

TEST_F(EngineHarness, BareValueUsesTheHeldPairAfterAOneOff) {
    RunAll(Holding);
    Run("10 km");
    // The one-off used km and m, yet 10 is read as feet again: 10 * 12 = 120 in.
    EXPECT_EQ(Run("10"), (Lines{"10.0000 ft = 120.0000 in", ""}));
}

TEST_F(EngineHarness, HeldConversionPrintsBothNamesFromTheRecords) {
    Run("hold km m");
    EXPECT_EQ(Run("2"), (Lines{"2.0000 km = 2000.0000 m", ""}));
}

// --- A pair restored at start-up ------------------------------------------------------------

TEST_F(EngineHarness, RestoreShowsThePairWithTheLookOfHoldMode) {
    engine.RestoreState(true, UnitPair{"km", "m"});
    EXPECT_TRUE(engine.HoldMode());
    EXPECT_EQ(PairNames(), "km/m");
    EXPECT_EQ(PanelPair(), "km/m");
    EXPECT_TRUE(PanelsLowered());
    EXPECT_TRUE(view.transcript.empty()) << "a restore prints nothing";
    EXPECT_EQ(Run("3"), (Lines{"3.0000 km = 3000.0000 m", ""}));
}

TEST_F(EngineHarness, RestoredHoldWithoutAPair) {
    // Restoring matches names with their case, so "KM" finds no unit. The first unit is still set,
    // but the panels show TBD/TBD because they never show half a pair.
    engine.RestoreState(true, UnitPair{"km", "KM"});
    EXPECT_EQ(PairNames(), "km/none");
    EXPECT_EQ(PanelPair(), "TBD/TBD");
    EXPECT_TRUE(PanelsLowered());
    EXPECT_EQ(Run("5"), (Lines{"Hold unit is not defined.", ""}));
    // The value is checked before the pair: "abc" is reported as no number, while 5 gets as far as
    // the missing pair.
    EXPECT_EQ(Run("abc"), (Lines{"value [abc] is not a number.", ""}));
    // Without a complete pair a bare "hold" cannot switch the mode off either; naming a pair, as
    // in the next command, is what completes it.
    EXPECT_EQ(Run("hold"), (Lines{"Hold unit is not defined.", "Hold mode is not changed.", ""}));
    EXPECT_TRUE(engine.HoldMode());
    EXPECT_EQ(Run("hold km m"), (Lines{"Hold ON : km >> m", ""}));
    EXPECT_EQ(PanelPair(), "km/m");
}

// A pair of two categories comes only from a hand-edited settings file or a changed table, and
// is not installed: 5 km must never come out as 5000 kg, neither at once (held) nor after "hold"
// (stored with hold mode off).
class RestoredPairOfTwoCategories : public EngineHarness, public testing::WithParamInterface<bool> {};

TEST_P(RestoredPairOfTwoCategories, IsNotInstalled) {
    bool hold = GetParam();
    engine.RestoreState(hold, UnitPair{"km", "kg"});
    EXPECT_EQ(engine.HoldMode(), hold);
    // Both names exist in the table, yet neither unit is set, unlike the unknown name above, which
    // leaves the first one in place.
    EXPECT_EQ(PairNames(), "none/none");
    EXPECT_EQ(PanelPair(), "TBD/TBD");
    EXPECT_EQ(PanelsLowered(), hold);
    // A bare number is refused in both modes, but the message depends on the stored mode.
    EXPECT_EQ(Run("5"), (Lines{hold ? "Hold unit is not defined." : "Hold mode is off.", ""}));
    EXPECT_EQ(Run("hold"), (Lines{"Hold unit is not defined.", "Hold mode is not changed.", ""}));
    EXPECT_EQ(engine.HoldMode(), hold);
    EXPECT_EQ(PanelPair(), "TBD/TBD");
}

INSTANTIATE_TEST_SUITE_P(StoredHoldMode, RestoredPairOfTwoCategories, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& stored) { return stored.param ? "On" : "Off"; });

TEST_F(EngineHarness, RestoreTakesTheLaterOfTwoRecordsWithOneName) {
    // "u" stands in A and in B, "v" only in B. Taking the later "u" gives a pair within B; the
    // earlier one would pair A with B, which is not installed and would leave CurUnit1() null
    // below.
    Load("A u 1\nB u 1\nB v 2\n");
    engine.RestoreState(false, UnitPair{"u", "v"});
    EXPECT_EQ(engine.CurUnit1()->category, "B");
    EXPECT_TRUE(PanelsRaised());
}

// The window saves the pair after it has released the table: the names must outlive the records.
TEST_F(EngineHarness, ReleasedTableKeepsTheShownNamesForTheSave) {
    Run("hold km m");
    engine.ReleaseUnitTable();
    // PairNames follows the engine's current records, which are gone, while ShownPair still gives
    // the names.
    EXPECT_EQ(PairNames(), "none/none");
    EXPECT_EQ(engine.ShownPair(), (UnitPair{"km", "m", true}));
    EXPECT_TRUE(engine.HoldMode());
}

TEST_F(EngineHarness, HeldConversionIsExact) {
    Run("hold km m");
    // The nearest float to 123456789 is 123456792, so a value rounded to float on the way would
    // print different digits on both sides.
    EXPECT_EQ(Run("123456789"), (Lines{"123456789.0000 km = 123456789000.0000 m", ""}));
    // The result comes from the typed value and not from its printed form: 0.1235 km would give
    // 123.5000 m.
    EXPECT_EQ(Run("0.1234567891"), (Lines{"0.1235 km = 123.4568 m", ""}));
}

}  // namespace
}  // namespace orvane
