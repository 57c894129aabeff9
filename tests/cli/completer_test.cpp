#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/completer.h"
#include "engine/unit_table.h"
#include "tests/support/case_name.h"

namespace orvane {
namespace {

struct CompleteCase {
    const char* name;
    std::string line;  // up to the cursor
    std::vector<std::string> candidates;
};

class CompleterTest : public testing::TestWithParam<CompleteCase> {};

TEST_P(CompleterTest, OffersWhatTheWordCanBe) {
    UnitTable table;
    table.LoadText("Length m 1 Length km 1000 Length kft 304.8 Mass kg 1 Mass g 0.001 Length m 1 Len mm 0.001\n");
    const Completer::Result result = Completer(table).Complete(GetParam().line);
    EXPECT_EQ(result.candidates, GetParam().candidates);
    std::size_t wordStart = GetParam().line.find_last_of(' ');
    EXPECT_EQ(result.wordStart, wordStart == std::string::npos ? 0 : wordStart + 1);
}

using V = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Lines, CompleterTest,
    testing::Values(CompleteCase{"CommandsFirst", "h", V{"help", "hold"}},
                    CompleteCase{"AllCommandsOnAnEmptyLine", "",
                                 V{"clear", "close", "exit", "find", "help", "hold", "save", "unit"}},
                    CompleteCase{"FindIsACommand", "fi", V{"find"}}, CompleteCase{"NothingAfterFind", "find ", V{}},
                    CompleteCase{"FromUnit", "10 k", V{"kft", "kg", "km"}},
                    CompleteCase{"UnitNamesOnceAndExactCase", "10 m", V{"m", "mm"}},
                    CompleteCase{"ToUnitOrToOrSi", "10 km ", V{"g", "kft", "kg", "km", "m", "mm", "si", "to"}},
                    CompleteCase{"AfterTo", "10 km to k", V{"kft", "kg", "km"}},
                    CompleteCase{"NothingAfterTheToUnit", "10 km m ", V{}},
                    CompleteCase{"HoldPair", "hold km k", V{"kft", "kg", "km"}},
                    CompleteCase{"CategoriesAfterUnit", "unit L", V{"Len", "Length"}},
                    CompleteCase{"NothingAfterTheCategory", "unit Length ", V{}},
                    CompleteCase{"NoUnitsAfterOtherKeywords", "save ", V{}},
                    CompleteCase{"LeadingBlanksAreNoWord", "  10  k", V{"kft", "kg", "km"}},
                    CompleteCase{"NoMatch", "10 x", V{}}),
    testing_support::CaseName());

TEST(CompleterTest, CommonPrefix) {
    EXPECT_EQ(Completer::CommonPrefix({"kft", "kg", "km"}), "k");
    EXPECT_EQ(Completer::CommonPrefix({"Length", "Len"}), "Len");
    EXPECT_EQ(Completer::CommonPrefix({"m"}), "m");
    EXPECT_EQ(Completer::CommonPrefix({"a", "b"}), "");
}

}  // namespace
}  // namespace orvane
