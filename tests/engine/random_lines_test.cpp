// Random command lines and random unit tables: nothing may crash, and after every command the
// pair in use is the pair the status panels show.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "tests/engine/engine_harness.h"

namespace orvane {
namespace {

using testing_support::EngineHarness;

// Mixes good and malformed numbers, units, categories, commands and stray bytes, so that random
// lines reach conversions, hold mode and refusals alike.
const std::vector<std::string> Vocabulary{"10",    "-2.5", "0",          "-0",   "1e5",  "$10",   "2.-5",    "0x1F",
                                          "1.2.3", ".5",   "2147483648", "abc",  "km",   "m",     "ft",      "in",
                                          "kg",    "g",    "lb",         "w",    "x",    "zero",  "endless", "huge",
                                          "si",    "to",   "To",         "hold", "unit", "clear", "close",   "Length",
                                          "Mass",  "Len",  "_",          "",     " ",    "\t",    "\xff",    "save"};

std::string RandomLine(std::mt19937& random) {
    // Zero to five words, so empty lines and lines with too many words occur as well.
    std::uniform_int_distribution<std::size_t> pick(0, Vocabulary.size() - 1), count(0, 5);
    std::string line;
    for (std::size_t words = count(random); words > 0; --words) {
        if (!line.empty()) line += std::string(random() % 3 + 1, ' ');
        line += Vocabulary[pick(random)];
    }
    // Half the lines end in the mark that a completed command leaves in the command line.
    if (random() % 2) line += '_';
    return line;
}

class RandomLinesTest : public EngineHarness, public testing::WithParamInterface<unsigned> {};

// The engine is kept for all 3000 lines, so each line meets whatever pair and mode the earlier
// ones left. The fixed seeds make a failure repeatable.
TEST_P(RandomLinesTest, PairInUseMatchesThePanels) {
    std::mt19937 random(GetParam());
    for (int i = 0; i < 3000; ++i) {
        std::string line = RandomLine(random);
        bool completed = true;
        try {
            Execute(line);
        } catch (const EngineError&) {
            completed = false;
        }
        SCOPED_TRACE("line [" + line + "]");
        if (completed) {
            ASSERT_EQ(view.commandLine, "_");
            ASSERT_EQ(view.transcript.back(), "");
        } else {
            // A command that throws must leave the typed line in place, while a completed one
            // resets it to the mark.
            ASSERT_EQ(view.commandLine, line);
        }
        bool complete = engine.CurUnit1() && engine.CurUnit2();
        // The panels name units only when both are set; one unit alone still shows TBD/TBD.
        ASSERT_EQ(PanelPair(), complete ? PairNames() : "TBD/TBD");
        ASSERT_EQ(engine.HoldMode(), PanelsLowered());
        // Keeps the transcript short over the long run; the last lines stay.
        if (view.transcript.size() > 1000) view.transcript.erase(view.transcript.begin(), view.transcript.end() - 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomLinesTest, testing::Values(1u, 2u, 3u, 4u));

TEST(RandomTableTest, AnyBytesLoadWithoutHarm) {
    std::mt19937 random(7);
    const char bytes[] = "ab1.e+- \n\t\r0x$\xff\0";
    // Subtracting one drops only the terminator that the literal adds, so the written \0 stays in
    // the alphabet.
    const std::string alphabet(bytes, sizeof bytes - 1);
    for (int table = 0; table < 300; ++table) {
        std::string text;
        for (std::size_t n = random() % 400; n > 0; --n) text += alphabet[random() % alphabet.size()];
        UnitTable loaded;
        loaded.LoadText(text);
        for (const units& record : loaded.records()) {
            ASSERT_LE(record.category.size(), UnitTable::MaxNameBytes);
            ASSERT_LE(record.name.size(), UnitTable::MaxNameBytes);
            // Compares places in the table: the lookup must return this record or a later one of
            // the same name.
            ASSERT_GE(loaded.FindUnitByName(record.name), &record) << "the last record of a name wins";
            // A factor of exactly 1 marks a base unit, so its category must have one, at this
            // record or before it.
            if (record.factor == 1.0f) {
                const units* base = loaded.FindBaseUnit(record.category);
                ASSERT_NE(base, nullptr);
                ASSERT_LE(base, &record) << "the first base unit wins";
            }
        }
    }
}

}  // namespace
}  // namespace orvane
