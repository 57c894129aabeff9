/*
 * Checks what the completer offers for a line typed up to the cursor, and how far a typed word can
 * be extended from its candidates. Both parameterized tests run over tables of cases; the plain
 * tests between them cover names that differ only in case and the engine's own list of commands.
 * Each test loads or leaves empty a unit table of its own, so no case depends on another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/completer.h"
#include "engine/engine.h"
#include "engine/unit_table.h"
#include "tests/support/case_name.h"

namespace orvane {
namespace {

struct CompleteCase {
    const char* name;
    std::string line;  // up to the cursor
    // The exact list in the expected order, since the test compares whole vectors; an empty one
    // means that nothing may be offered.
    std::vector<std::string> candidates;
};

class CompleterTest : public testing::TestWithParam<CompleteCase> {};

TEST_P(CompleterTest, OffersWhatTheWordCanBe) {
    UnitTable table;
    // The records are out of order and m of Length stands twice, so sorting and the removal of
    // duplicates both show in the results. Len is a second category that starts like Length, and
    // mm is its only unit.
    table.LoadText("Length m 1 Length km 1000 Length kft 304.8 Mass kg 1 Mass g 0.001 Length m 1 Len mm 0.001\n");
    const Completer::Result result = Completer(table).Complete(GetParam().line);
    EXPECT_EQ(result.candidates, GetParam().candidates);
    // The word being completed starts after the last blank. In "10 km to k" that blank is at 8 and
    // the word starts at 9; in "10 km " the start is 6, the line's length, for a word not yet
    // begun. A line without a blank starts its word at 0.
    std::size_t wordStart = GetParam().line.find_last_of(' ');
    EXPECT_EQ(result.wordStart, wordStart == std::string::npos ? 0 : wordStart + 1);
}

using V = std::vector<std::string>;
// A word still being typed matches in any case, but a finished from unit must be spelt exactly:
// "10 K" offers kft, kg and km, while "10 KM " offers nothing. After a from unit only its own
// category is offered, so mm gets no Length units. A conversion also offers "si" and "to", sorted
// in among the units; "hold km " offers units alone.
INSTANTIATE_TEST_SUITE_P(
    Lines, CompleterTest,
    testing::Values(CompleteCase{"CommandsFirst", "h", V{"help", "hold"}},
                    CompleteCase{"AllCommandsOnAnEmptyLine", "",
                                 V{"clear", "close", "exit", "find", "help", "hold", "save", "unit"}},
                    CompleteCase{"CommandsWhateverTheCase", "CL", V{"clear", "close"}},
                    CompleteCase{"FindIsACommand", "fi", V{"find"}}, CompleteCase{"NothingAfterFind", "find ", V{}},
                    CompleteCase{"FromUnit", "10 k", V{"kft", "kg", "km"}},
                    CompleteCase{"FromUnitWhateverTheCase", "10 K", V{"kft", "kg", "km"}},
                    CompleteCase{"UnitNamesOnce", "10 m", V{"m", "mm"}},
                    CompleteCase{"ToUnitOfTheSameCategoryOrToOrSi", "10 km ", V{"kft", "km", "m", "si", "to"}},
                    CompleteCase{"ToUnitOfAnotherCategory", "10 kg ", V{"g", "kg", "si", "to"}},
                    CompleteCase{"CategoryOfTheLastRecordOfAName", "10 mm ", V{"mm", "si", "to"}},
                    CompleteCase{"NothingAfterAnUnknownFromUnit", "10 KM ", V{}},
                    CompleteCase{"AfterTo", "10 km to k", V{"kft", "km"}},
                    CompleteCase{"AfterToWhateverTheCase", "10 kg to G", V{"g"}},
                    CompleteCase{"NothingAfterTheToUnit", "10 km m ", V{}},
                    CompleteCase{"HoldPair", "hold km ", V{"kft", "km", "m"}},
                    CompleteCase{"HoldFromUnit", "hold K", V{"kft", "kg", "km"}},
                    CompleteCase{"CategoriesAfterUnit", "unit L", V{"Len", "Length"}},
                    CompleteCase{"CategoriesWhateverTheCase", "unit lENG", V{"Length"}},
                    CompleteCase{"NothingAfterTheCategory", "unit Length ", V{}},
                    CompleteCase{"NoUnitsAfterOtherKeywords", "save ", V{}},
                    CompleteCase{"LeadingBlanksAreNoWord", "  10  k", V{"kft", "kg", "km"}},
                    CompleteCase{"NoMatch", "10 x", V{}}),
    testing_support::CaseName());

// Sorted without regard to case; names that differ only in case both stay.
TEST(CompleterTest, NamesThatDifferInCase) {
    UnitTable table;
    table.LoadText("Data B 1 Data MB 1e6 Data Mbit 125000 Data mb 0.125 Pressure Pa 1 Pressure mbar 100\n");
    // MB and mb are equal without regard to case and both come before mbar; Mbit follows mbar
    // because a sorts before i.
    EXPECT_EQ(Completer(table).Complete("1 m").candidates, (V{"MB", "mb", "mbar", "Mbit"}));
    // The from unit is in Data, so Pa and mbar of Pressure are left out.
    EXPECT_EQ(Completer(table).Complete("1 mb ").candidates, (V{"B", "MB", "mb", "Mbit", "si", "to"}));
}

// The language's keywords, written out here: each is offered, and only these are.
TEST(CompleterTest, EveryCommandKeywordCompletes) {
    const V language{"clear", "close", "exit", "find", "help", "hold", "save", "unit"};
    const std::vector<std::string_view> engineKeywords = Engine::CommandKeywords();
    V keywords(engineKeywords.begin(), engineKeywords.end());
    // Sorted first, so that the engine may list its keywords in any order.
    std::sort(keywords.begin(), keywords.end());
    EXPECT_EQ(keywords, language);
    UnitTable table;
    for (const std::string& keyword : language) {
        EXPECT_EQ(Completer(table).Complete(keyword).candidates, V{keyword});
        // One letter can fit several commands, as "c" fits clear and close, so the keyword need
        // only be among the candidates.
        const Completer::Result start = Completer(table).Complete(keyword.substr(0, 1));
        EXPECT_NE(std::find(start.candidates.begin(), start.candidates.end(), keyword), start.candidates.end())
            << keyword;
    }
}

struct CommonStartCase {
    const char* name;
    std::string typed;
    V candidates;
    std::string common;
};

class CommonStartTest : public testing::TestWithParam<CommonStartCase> {};

TEST_P(CommonStartTest, ReplacesTheTypedWord) {
    EXPECT_EQ(Completer::CommonStart(GetParam().typed, GetParam().candidates), GetParam().common);
}

// The result takes the candidates' spelling where they agree: "len" becomes "Len". Where they
// differ in case within the typed part, the typed letter is expected: "mb" with Mbit and mbit
// gives "mbit". A difference in case beyond the typed part ends the result, so "m" with mB and mb
// stays "m".
INSTANTIATE_TEST_SUITE_P(Words, CommonStartTest,
                         testing::Values(CommonStartCase{"SharedBeginning", "k", V{"kft", "kg", "km"}, "k"},
                                         CommonStartCase{"LongerShared", "k", V{"kft", "kfts"}, "kft"},
                                         CommonStartCase{"SpeltAsTheCandidates", "len", V{"Len", "Length"}, "Len"},
                                         CommonStartCase{"OneCandidate", "ma", V{"Mass"}, "Mass"},
                                         CommonStartCase{"CaseDiffersWithinTheTyped", "m", V{"MB", "mb"}, "m"},
                                         CommonStartCase{"CaseDiffersBeyondTheTyped", "m", V{"mB", "mb"}, "m"},
                                         CommonStartCase{"CaseAgreesAfterItDiffers", "mb", V{"Mbit", "mbit"}, "mbit"},
                                         CommonStartCase{"NothingShared", "", V{"a", "b"}, ""}),
                         testing_support::CaseName());

}  // namespace
}  // namespace orvane
