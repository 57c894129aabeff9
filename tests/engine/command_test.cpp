/*
 * Drives an Engine with whole command lines and checks what it prints, which unit pair it keeps
 * and what the recording view was told. The harness loads a small unit table before each test; Run
 * then puts a line on the command line, executes it and returns the newly printed lines. A command
 * that runs to its end prints an empty line and resets the command line to the mark, while one
 * that throws does neither, and many checks rest on that difference. The last tests cover start-up
 * messages, the decimal separator and exact factors.
 */
#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <string>
#include <vector>

#include "engine/errors.h"
#include "tests/engine/engine_harness.h"

namespace orvane {
namespace {

using testing_support::EngineHarness;
using Lines = std::vector<std::string>;

// --- Reading and splitting the line -------------------------------------------------------

struct SplitCase {
    const char* name;
    std::string line;
    // The last field is the line as the view receives it: without the one mark and trimmed at both
    // ends, but with its inner spaces and its "to" kept.
    std::string word1, word2, word3, panel5;
};

class WordSplitTest : public EngineHarness, public testing::WithParamInterface<SplitCase> {};

TEST_P(WordSplitTest, SplitsIntoThreeWords) {
    const SplitCase& c = GetParam();
    Run(c.line);
    EXPECT_EQ(engine.Word1(), c.word1);
    EXPECT_EQ(engine.Word2(), c.word2);
    EXPECT_EQ(engine.Word3(), c.word3);
    EXPECT_EQ(view.lastCommand, c.panel5);
}

// "10 km to m_" loses its mark and splits into 10, km and m. Only a lower-case "to" followed by a
// space is dropped, and just that one space with it: "to  m" leaves " m", and a final "to" stays
// as the third word. Control characters are trimmed at the ends, yet a tab inside the line
// separates nothing. Bytes such as \xff are negative where char is signed, so a trim that compares
// them with the space character would wrongly remove them.
INSTANTIATE_TEST_SUITE_P(
    Lines, WordSplitTest,
    testing::Values(SplitCase{"Empty", "", "", "", "", ""}, SplitCase{"MarkOnly", "_", "", "", "", ""},
                    SplitCase{"OneMarkRemoved", "ab__", "ab_", "", "", "ab_"},
                    SplitCase{"ThreeWords", "10 km to m_", "10", "km", "m", "10 km to m"},
                    SplitCase{"WithoutTo", "10 km m", "10", "km", "m", "10 km m"},
                    SplitCase{"RunsOfSpaces", "  10   km    to  m  _", "10", "km", " m", "10   km    to  m"},
                    SplitCase{"RestKeepsInnerSpaces", "1 a b c  d", "1", "a", "b c  d", "1 a b c  d"},
                    SplitCase{"LoneTo", "10 km to", "10", "km", "to", "10 km to"},
                    SplitCase{"CapitalTo", "10 km To m", "10", "km", "To m", "10 km To m"},
                    SplitCase{"ControlCharactersTrimmed", "\t\x01 10 km\r", "10", "km", "", "10 km"},
                    SplitCase{"TabIsNoSeparator", "10\tkm", "10\tkm", "", "", "10\tkm"},
                    SplitCase{"HighBytesKept", "\xc3\xa9 \xff", "\xc3\xa9", "\xff", "", "\xc3\xa9 \xff"}),
    testing_support::CaseName());

// --- The conversion forms ------------------------------------------------------------------

struct FormCase {
    const char* name;
    Lines before;  // lines executed first
    std::string line;
    Lines printed;     // without the closing empty line
    std::string pair;  // CurUnit1/CurUnit2 afterwards
};

class ConversionFormTest : public EngineHarness, public testing::WithParamInterface<FormCase> {};

TEST_P(ConversionFormTest, PrintsAndKeepsThePair) {
    const FormCase& c = GetParam();
    RunAll(c.before);
    Lines expected = c.printed;
    // The closing step prints this empty line, even after a command that printed nothing else.
    expected.push_back("");
    EXPECT_EQ(Run(c.line), expected);
    EXPECT_EQ(PairNames(), c.pair);
    // Execute had put the typed line here, so the bare mark shows that the closing step ran.
    EXPECT_EQ(view.commandLine, "_");
}

// Gives the engine a pair to start from, so that a case can show whether its line replaced the
// pair or left it alone.
const Lines AfterFtIn{"1 ft in"};

// A value and one unit convert to the unit with factor 1 in the same category: 10 km gives 10 x
// 1000 / 1 = 10000 m. Width has no such unit, so "10 w" prints nothing of its own. With three
// words the faults are collected, not cut off at the first, so "10 a b" reports both units. A
// rejected line leaves the pair as it was. The factor 1e39 is beyond the range of float and prints
// as INF.
INSTANTIATE_TEST_SUITE_P(
    HoldOff, ConversionFormTest,
    testing::Values(
        FormCase{"ValueAlone", {}, "10", {"Hold mode is off."}, "none/none"},
        FormCase{"WordAlone", {}, "abc", {"Command [abc] is not defined."}, "none/none"},
        FormCase{"EmptyLine", {}, "_", {"Command [] is not defined."}, "none/none"},
        FormCase{"CapitalKeyword", {}, "Exit", {"Command [Exit] is not defined."}, "none/none"},
        FormCase{"WordAndUnit", AfterFtIn, "abc km", {"Command [abc] is not defined."}, "ft/in"},
        FormCase{"ToBaseUnit", AfterFtIn, "10 km", {"10.0000 km = 10000.0000 m"}, "km/m"},
        FormCase{"ToBaseUnitBySi", {}, "10 km si", {"10.0000 km = 10000.0000 m"}, "km/m"},
        FormCase{"UnknownFromUnit", AfterFtIn, "10 mile", {"unit1 [mile] is unknown."}, "ft/in"},
        FormCase{"NoBaseUnit", AfterFtIn, "10 w", {}, "ft/in"},
        FormCase{"ThreeWords", {}, "10 km to m", {"10.0000 km = 10000.0000 m"}, "km/m"},
        FormCase{"WithoutTo", {}, "10 km m", {"10.0000 km = 10000.0000 m"}, "km/m"},
        FormCase{"UnitToItself", {}, "10 km km", {"10.0000 km = 10.0000 km"}, "km/km"},
        FormCase{"FeetToInches", {}, "2.5 ft in", {"2.5000 ft = 30.0000 in"}, "ft/in"},
        FormCase{"NegativeValue", {}, "-1.5 km m", {"-1.5000 km = -1500.0000 m"}, "km/m"},
        FormCase{"CapitalToIsAUnitWord", AfterFtIn, "10 km To m", {"unit2 [To m] is unknown."}, "ft/in"},
        FormCase{"BothUnknown", AfterFtIn, "10 a b", {"unit1 [a] is unknown.", "unit2 [b] is unknown."}, "ft/in"},
        FormCase{"NoValueUnitsFound", AfterFtIn, "abc km m", {"value [abc] is not a number."}, "ft/in"},
        FormCase{"NoValueUnitUnknown",
                 AfterFtIn,
                 "abc km zz",
                 {"value [abc] is not a number.", "unit2 [zz] is unknown."},
                 "ft/in"},
        FormCase{"KeywordInThreeWords",
                 {},
                 "unit Length extra",
                 {"value [unit] is not a number.", "unit1 [Length] is unknown.", "unit2 [extra] is unknown."},
                 "none/none"},
        FormCase{"TwoCategories",
                 AfterFtIn,
                 "10 km kg",
                 {"unit1 [km] is Length", "unit2 [kg] is Mass", "Hold mode is not changed."},
                 "ft/in"},
        FormCase{"TwoCategoriesWithoutPair",
                 {},
                 "10 km kg",
                 {"unit1 [km] is Length", "unit2 [kg] is Mass", "Hold mode is not changed."},
                 "none/none"},
        FormCase{"TinyNegativeResult", {}, "-0 km m", {"0.0000 km = 0.0000 m"}, "km/m"},
        FormCase{"InfiniteFactor", {}, "1 endless m", {"1.0000 endless = INF m"}, "endless/m"},
        FormCase{"BigResult", {}, "2000000000 km in", {"2000000000.0000 km = 78740157480314.9606 in"}, "km/in"}),
    testing_support::CaseName());

// The base unit wins even though the table holds a unit that is really called si.
TEST_F(EngineHarness, SiPrefersTheBaseUnitOverAUnitNamedSi) {
    Load("Length m 1\nLength km 1000\nOther si 7\nWidth w 2\n");
    EXPECT_EQ(Run("10 km si"), (Lines{"10.0000 km = 10000.0000 m", ""}));
    // Without a base unit the unit named si is looked up; it lies in another category.
    EXPECT_EQ(Run("10 w si"), (Lines{"unit1 [w] is Width", "unit2 [si] is Other", "Hold mode is not changed.", ""}));
    // With no second unit given there is nothing to look up, so only the closing line appears.
    EXPECT_EQ(Run("14 w"), (Lines{""}));
}

TEST_F(EngineHarness, ConversionShowsThePairRaised) {
    Run("10 km m");
    EXPECT_EQ(PanelPair(), "km/m");
    EXPECT_TRUE(PanelsRaised());
    Run("10 km kg");
    EXPECT_EQ(PanelPair(), "km/m") << "a rejected pair leaves the shown pair";
}

// 1 / 32 is exactly 0.03125, a tie at the fifth decimal. Rounding half to even would print 0.0312;
// the negative case shows that the tie moves away from zero, not upward.
TEST_F(EngineHarness, HalfAtTheFifthDecimalRoundsAwayFromZero) {
    Load("L u 1\nL v 32\n");
    EXPECT_EQ(Run("1 u v"), (Lines{"1.0000 u = 0.0313 v", ""}));
    EXPECT_EQ(Run("-1 u v"), (Lines{"-1.0000 u = -0.0313 v", ""}));
}

// --- Keywords -------------------------------------------------------------------------------

TEST_F(EngineHarness, KeywordsRunTheirActionAndTheClosingStep) {
    view.transcript = {"old"};
    // The view is checked here instead of Run's result: one old line goes and one empty line
    // comes, so the size stays 1 and Run would return nothing.
    Run("clear all");
    EXPECT_EQ(view.transcript, (Lines{""})) << "only the closing empty line";
    Run("close");
    EXPECT_EQ(view.minimizes, 1);
    Run("help");
    EXPECT_EQ(view.helps, 1);
    // The extra word does not keep the keyword from being recognised, and the closing step still
    // runs after the request to terminate.
    Run("exit now_");
    EXPECT_EQ(view.terminates, 1);
    EXPECT_EQ(view.commandLine, "_");
    EXPECT_EQ(view.transcript.back(), "");
}

// ".txt" is added unless the word already ends in exactly that, in lower case. The words "a" and
// "txt" are shorter than the ending, so a comparison of the last four characters has to allow for
// that. Without a second word the proposal is empty, not ".txt".
TEST_F(EngineHarness, SaveProposesTheSecondWordAsATextFile) {
    for (const char* line : {"save report", "save report.txt", "save a", "save txt", "save REPORT.TXT", "save"})
        Run(line);
    EXPECT_EQ(view.saves, (Lines{"report.txt", "report.txt", "a.txt", "txt.txt", "REPORT.TXT.txt", ""}));
    Run("10 km to m");
    // Works on the words left by the last command, so it has to follow the Run above.
    EXPECT_EQ(engine.ExtendWord2ToSaveName(), "km.txt");
    EXPECT_EQ(engine.Word2(), "km.txt") << "the proposal lengthens the second word itself";
}

// --- Listings -------------------------------------------------------------------------------

TEST_F(EngineHarness, ListsCategoriesOnceInTableOrder) {
    // Len is the beginning of Length, so a search for repeats by substring would lose it.
    EXPECT_EQ(Run("unit"), (Lines{"## Unit Categorie ##", "Length, Mass, Width, Len", ""}));
}

TEST_F(EngineHarness, ListsTheUnitsOfOneCategory) {
    EXPECT_EQ(Run("unit Mass"), (Lines{"## Mass ##", "kg, g, lb", ""}));
    EXPECT_EQ(Run("unit mass"), (Lines{"Categorie [mass] is not defined.", ""}));
    // The two records of A are separated by one of B, so the listing must go through the whole
    // table and not stop at the first change of category.
    Load("A x 1\nB y 1\nA x 2\n");
    EXPECT_EQ(Run("unit A"), (Lines{"## A ##", "x, x", ""})) << "duplicates are listed";
}

// A file without records still counts as loaded, so commands answer as usual and simply find
// nothing.
TEST_F(EngineHarness, EmptyTable) {
    Load("");
    EXPECT_TRUE(engine.UnitFileLoaded());
    EXPECT_EQ(Run("unit"), (Lines{"## Unit Categorie ##", "", ""}));
    EXPECT_EQ(Run("unit Length"), (Lines{"Categorie [Length] is not defined.", ""}));
    EXPECT_EQ(Run("10 km"), (Lines{"unit1 [km] is unknown.", ""}));
}

// The failed load also drops the table loaded during set-up, since km is unknown afterwards. In
// this state three-word lines print only the closing line, even when the value is no number, while
// shorter lines still report their errors.
TEST_F(EngineHarness, UnreadTableIgnoresLinesOfThreeWords) {
    EXPECT_FALSE(engine.LoadUnitFile("/nonexistent/folder/unit.dat"));
    EXPECT_FALSE(engine.UnitFileLoaded());
    EXPECT_EQ(Run("10 km to m"), (Lines{""}));
    EXPECT_EQ(Run("abc def ghi"), (Lines{""}));
    EXPECT_EQ(Run("10 km"), (Lines{"unit1 [km] is unknown.", ""}));
    EXPECT_EQ(Run("abc"), (Lines{"Command [abc] is not defined.", ""}));
}

// --- Errors end the command early -----------------------------------------------------------

TEST_F(EngineHarness, ConversionErrorEndsTheCommandBeforeAnyLookup) {
    Run("1 ft in");
    // A value such as "abc" only prints a message, but "$10" makes the command throw. Both units
    // exist, so the unchanged pair shows that the command ended before it took them up.
    EXPECT_THROW(Execute("$10 km m_"), ConversionError);
    EXPECT_EQ(view.commandLine, "$10 km m_") << "no closing step";
    EXPECT_EQ(view.transcript.back(), "") << "nothing printed after the last command";
    EXPECT_EQ(PairNames(), "ft/in");
}

struct ArithmeticErrorCase {
    const char* name;
    Lines before;
    std::string line;
    std::string pairAfter;
    std::string panelsAfter;
};

class ArithmeticErrorTest : public EngineHarness, public testing::WithParamInterface<ArithmeticErrorCase> {};

// The pair in use goes back to the one the status panels show.
TEST_P(ArithmeticErrorTest, PutsThePreviousPairBack) {
    const ArithmeticErrorCase& c = GetParam();
    RunAll(c.before);
    // A copy taken before the failing line, to show that it prints nothing at all.
    Lines transcript = view.transcript;
    EXPECT_THROW(Execute(c.line), FloatError);
    EXPECT_EQ(view.transcript, transcript);
    EXPECT_EQ(view.commandLine, c.line);
    EXPECT_EQ(PairNames(), c.pairAfter);
    EXPECT_EQ(PanelPair(), c.panelsAfter);
}

// Each kind of error follows from value x from / to: 10 x 1000 / 0 divides by zero, 0 x 1 / 0 is
// invalid, and 1000 x 3e38 exceeds the largest float, about 3.4e38. Hold mode makes no difference
// to the pair that comes back. If the very first command fails there is no earlier pair, so the
// engine has none and the panels keep their initial TBD.
INSTANTIATE_TEST_SUITE_P(
    Errors, ArithmeticErrorTest,
    testing::Values(ArithmeticErrorCase{"DivisionByZero", AfterFtIn, "10 km zero", "ft/in", "ft/in"},
                    ArithmeticErrorCase{"InvalidOperation", AfterFtIn, "0 m zero", "ft/in", "ft/in"},
                    ArithmeticErrorCase{"Overflow", AfterFtIn, "1000 huge m", "ft/in", "ft/in"},
                    ArithmeticErrorCase{"InHoldMode", {"1 ft in", "hold"}, "1 km zero", "ft/in", "ft/in"},
                    ArithmeticErrorCase{"FirstCommand", {}, "1 m zero", "none/none", "TBD/TBD"}),
    testing_support::CaseName());

// --- Start-up -------------------------------------------------------------------------------

TEST_F(EngineHarness, BannerAndUnitFileErrorLines) {
    view.transcript.clear();
    engine.OpenUnitTable("/nonexistent/unit.dat");
    engine.PrintBanner();
    EXPECT_EQ(view.transcript, (Lines{"unit.dat file open error.", "exit application and check unit.dat file.",
                                      "Orvane ver 1.7a", " ", "## command format ##", "[value]_[unit1]_(to_)[unit2]",
                                      "[command](_option)", "-----------------------------", " "}));
    // After a failed open the command line already holds the exit command, ready to be entered.
    EXPECT_EQ(view.commandLine, "exit_");
}

TEST_F(EngineHarness, SkippedRecordsAreReportedUpToTwenty) {
    std::string table = "L m 1\n";
    for (int i = 0; i < 23; ++i) table += "L bad" + std::to_string(i) + " x\n";
    table += "L km";
    std::string path = testing_support::UniqueTempPath("orvane-skips").string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(table.data(), 1, table.size(), f);
    std::fclose(f);
    view.transcript.clear();
    engine.OpenUnitTable(path);
    // Removed before the checks, because a failing ASSERT leaves the test at once and would leave
    // the file behind.
    std::filesystem::remove(path);
    // An ASSERT, since the checks below index up to 20 and must not run on a shorter transcript.
    ASSERT_EQ(view.transcript.size(), 21u);
    EXPECT_EQ(view.transcript[0], "unit.dat line 2: [L bad0 x] is skipped.");
    EXPECT_EQ(view.transcript[19], "unit.dat line 21: [L bad19 x] is skipped.");
    EXPECT_EQ(view.transcript[20], "unit.dat: 4 more records are skipped.");
    EXPECT_EQ(view.commandLine, "_");
}

TEST_F(EngineHarness, DecimalSeparatorOfTheLocaleInOutputOnly) {
    // A second engine that prints into the same view. Run always uses the harness's own engine, so
    // this one is called directly; its input still takes a point as decimal separator.
    Engine comma(view, ",");
    Load(testing_support::StandardTable, comma);
    comma.ExecuteCommand("2.5 ft in");
    EXPECT_EQ(view.transcript, (Lines{"2,5000 ft = 30,0000 in", ""}));
}

// Conversions compute with the factors as written; the factor's float still decides the base
// unit, so 0.99999999 makes one.
TEST_F(EngineHarness, ConvertsWithExactFactorsAndEchoesTheTypedValue) {
    Load("Length m 0.99999999\nLength km 1000\nLength ft 0.3048\n");
    // 0.99999999 rounds to 1 as a float, which makes m the base unit. The division still uses the
    // written factor: 100000000 / 0.99999999 is about 100000001, where the float would give
    // 100000000.
    EXPECT_EQ(Run("100000 km"), (Lines{"100000.0000 km = 100000001.0000 m", ""}));
    // The nearest float to 123456789 is 123456792, so the echoed value shows that the typed text
    // was used.
    EXPECT_EQ(Run("123456789 ft m"), (Lines{"123456789.0000 ft = 37629629.6635 m", ""}));
    EXPECT_EQ(Run("1 km ft"), (Lines{"1.0000 km = 3280.8399 ft", ""}));
}

}  // namespace
}  // namespace orvane
