// Checks the shipped unit table data/unit.dat: its shape (whole records, short names that the
// window's keys can type, every category one block headed by its base unit, no name twice) and
// every factor against the published values in tests/data/reference_factors.txt, digit for digit.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "editor/line_editing.h"
#include "editor/physical_keys.h"
#include "engine/unit_table.h"

namespace orvane {
namespace {

const std::string UnitFile = ORVANE_SOURCE_DIR "/data/unit.dat";
const std::string ReferenceFile = ORVANE_SOURCE_DIR "/tests/data/reference_factors.txt";

// Names meant to stand more than once in the table. A later record with a name wins every
// lookup, so a duplicate hides the earlier unit.
const std::set<std::string_view> IntendedDuplicateNames = {};

// Units other than a category's base unit that are exactly one base unit under another name.
const std::set<std::string_view> BaseUnitAliases = {"g/L",      "nit",       "degCdiff", "meter",   "metre",
                                                    "kilogram", "kilograms", "second",   "seconds", "sec"};

const UnitTable& ShippedTable() {
    static UnitTable table;
    static const bool loaded = table.Load(UnitFile);
    static_cast<void>(loaded);  // a file that cannot be read leaves the table empty
    return table;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's tokens, split independently of the loader.
std::vector<std::string> TokensOf(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

TEST(UnitDataShapeTest, LoaderTakesEveryTokenIntoARecord) {
    const UnitTable& table = ShippedTable();
    ASSERT_FALSE(table.empty()) << "cannot read " << UnitFile;
    for (const SkippedRecord& s : table.skipped()) ADD_FAILURE() << "line " << s.line << ": [" << s.tokens << "]";

    const std::vector<std::string> tokens = TokensOf(ReadFile(UnitFile));
    EXPECT_EQ(tokens.size() % 3, 0u) << "tokens left over after the last record";
    EXPECT_EQ(tokens.size() / 3, table.size());
    for (std::size_t i = 0; i + 2 < tokens.size(); i += 3) {
        EXPECT_LE(tokens[i].size(), UnitTable::MaxNameBytes) << "category " << tokens[i];
        EXPECT_LE(tokens[i + 1].size(), UnitTable::MaxNameBytes) << "name " << tokens[i + 1];
    }
}

// What the keys of the main keyboard block append to the window's command line, with and
// without Shift, as the key layer and the editing rules make them.
std::set<char> CharactersTheWindowTypes() {
    std::set<char> typed;
    for (const PhysicalKey& key : PhysicalKeys()) {
        if (key.block != KeyBlock::Main) continue;
        for (bool shift : {false, true})
            if (std::optional<char> c = CharacterForKey(key.virtualKey, shift)) typed.insert(*c);
    }
    return typed;
}

// A name with any other character can never be typed in the window.
TEST(UnitDataShapeTest, EveryNameCanBeTypedInTheWindow) {
    const std::set<char> typed = CharactersTheWindowTypes();
    auto untypable = [&typed](std::string_view text) {
        std::string found;
        for (char c : text)
            if (!typed.count(c) && found.find(c) == std::string::npos) found += c;
        return found;
    };
    std::set<std::string_view> categoriesReported;
    for (const units& u : ShippedTable().records()) {
        if (std::string bad = untypable(u.category); !bad.empty() && categoriesReported.insert(u.category).second)
            ADD_FAILURE() << "category " << u.category << " has [" << bad << "], which no key types";
        if (std::string bad = untypable(u.name); !bad.empty())
            ADD_FAILURE() << u.name << " in " << u.category << " has [" << bad << "], which no key types";
    }
}

TEST(UnitDataShapeTest, EachCategoryIsOneBlockHeadedByItsBaseUnit) {
    const std::vector<units>& records = ShippedTable().records();
    std::set<std::string_view> finished;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const units& u = records[i];
        if (i > 0 && records[i - 1].category == u.category) continue;
        EXPECT_TRUE(finished.insert(u.category).second) << u.category << " is split, again at " << u.name;
        EXPECT_EQ(u.factor, 1.0f) << u.category << " starts with " << u.name;
        EXPECT_EQ(ShippedTable().FindBaseUnit(u.category), &u) << u.category;
    }
}

TEST(UnitDataShapeTest, OnlyBaseUnitsAndTheirAliasesHaveFactorOne) {
    const std::vector<units>& records = ShippedTable().records();
    std::set<std::string_view> aliasesFound;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const units& u = records[i];
        bool startsCategory = records[i - 1].category != u.category;
        if (startsCategory || u.factor != 1.0f) continue;
        EXPECT_TRUE(BaseUnitAliases.count(u.name)) << u.name << " in " << u.category << " has the factor 1";
        aliasesFound.insert(u.name);
    }
    EXPECT_EQ(aliasesFound, BaseUnitAliases) << "an alias of a base unit has lost its factor 1";
}

TEST(UnitDataShapeTest, EveryUnitIsFoundByItsName) {
    const UnitTable& table = ShippedTable();
    std::map<std::string_view, int> uses;
    for (const units& u : table.records()) ++uses[u.name];
    for (const units& u : table.records()) {
        if (IntendedDuplicateNames.count(u.name)) continue;
        EXPECT_EQ(uses[u.name], 1) << u.name << " stands " << uses[u.name] << " times";
        EXPECT_EQ(table.FindUnitByName(u.name), &u) << u.name;
    }
}

struct Reference {
    int line = 0;  // in the reference file
    std::string name, value, source;
};

void PrintTo(const Reference& r, std::ostream* os) {
    *os << r.name << " " << r.value << " (" << r.source << ")";
}

// Lines "name value source"; lines starting with '#' and blank lines are comments.
std::vector<Reference> ReadReferences() {
    std::vector<Reference> references;
    std::istringstream in(ReadFile(ReferenceFile));
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream fields(text);
        Reference r{line, {}, {}, {}};
        if (!(fields >> r.name) || r.name.front() == '#') continue;
        fields >> r.value >> std::ws;
        std::getline(fields, r.source);
        references.push_back(r);
    }
    return references;
}

TEST(UnitDataReferenceTest, EveryUnitHasOneReferenceAndEveryReferenceAUnit) {
    const UnitTable& table = ShippedTable();
    std::map<std::string, int> referenced;
    for (const Reference& r : ReadReferences()) {
        EXPECT_EQ(++referenced[r.name], 1) << r.name << " has a second reference on line " << r.line;
        EXPECT_NE(table.FindUnitByName(r.name), nullptr) << r.name << " (line " << r.line << ") is not in the table";
        EXPECT_FALSE(r.source.empty()) << r.name << " (line " << r.line << ") names no source";
    }
    for (const units& u : table.records())
        EXPECT_TRUE(referenced.count(std::string(u.name))) << u.name << " has no reference value";
}

// The shortest text that reads back as this float, so that neighbouring floats print apart.
std::string Shortest(float f) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, f);
    return error == std::errc() ? std::string(text, end) : "?";
}

class ReferenceFactorTest : public testing::TestWithParam<Reference> {};

TEST_P(ReferenceFactorTest, FactorIsTheFloatNearestToThePublishedValue) {
    const Reference& r = GetParam();
    const units* unit = ShippedTable().FindUnitByName(r.name);
    ASSERT_NE(unit, nullptr) << r.name << " is not in the table";

    float nearest = 0.0f;
    const char* end = r.value.data() + r.value.size();
    auto [stop, error] = std::from_chars(r.value.data(), end, nearest);
    ASSERT_TRUE(error == std::errc() && stop == end) << "reference value [" << r.value << "] is no number";
    EXPECT_EQ(std::bit_cast<std::uint32_t>(unit->factor), std::bit_cast<std::uint32_t>(nearest))
        << r.name << ": table " << Shortest(unit->factor) << ", nearest float to " << r.value << " is "
        << Shortest(nearest) << " (" << r.source << ")";
}

// A decimal text's exact value, worked out here without the engine: its sign, its significant
// digits and the power of ten of the last of them ("0.0300" and "3e-2" are both 3 x 10^-2).
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
    bool operator==(const DecimalDigits&) const = default;
};

void PrintTo(const DecimalDigits& d, std::ostream* os) {
    *os << (d.negative ? "-" : "") << (d.digits.empty() ? "0" : d.digits) << "e" << d.exponent;
}

DecimalDigits Normalized(std::string_view text) {
    DecimalDigits d;
    d.negative = text.starts_with('-');
    if (d.negative || text.starts_with('+')) text.remove_prefix(1);
    std::size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view power = text.substr(e + 1);
        if (power.starts_with('+')) power.remove_prefix(1);
        std::from_chars(power.data(), power.data() + power.size(), d.exponent);
        text = text.substr(0, e);
    }
    std::size_t point = text.find('.');
    if (point != std::string_view::npos) d.exponent -= static_cast<long long>(text.size() - point - 1);
    for (char c : text)
        if (c != '.') d.digits += c;
    d.digits.erase(0, d.digits.find_first_not_of('0'));
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    if (d.digits.empty()) d = {};
    return d;
}

// Conversions compute with the factor as written, so it must be the published value itself,
// every digit of it: a factor with too few digits is off in the printed results.
TEST_P(ReferenceFactorTest, FactorIsThePublishedValueExactly) {
    const Reference& r = GetParam();
    const units* unit = ShippedTable().FindUnitByName(r.name);
    ASSERT_NE(unit, nullptr) << r.name << " is not in the table";
    const DecimalDigits written = Normalized(unit->exactFactor.text);
    EXPECT_EQ(written, Normalized(r.value))
        << r.name << ": table " << unit->exactFactor.text << ", published " << r.value << " (" << r.source << ")";
    // The engine reads the same value from the text.
    EXPECT_EQ(unit->exactFactor.digitCount, written.digits.size()) << r.name;
    EXPECT_EQ(unit->exactFactor.exponent, written.exponent) << r.name;
    if (unit->exactFactor.IsShort()) {
        EXPECT_EQ(std::to_string(unit->exactFactor.significand), written.digits) << r.name;
    }
}

std::string CaseName(const testing::TestParamInfo<Reference>& info) {
    std::string name = "line" + std::to_string(info.param.line) + "_";
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(PublishedValues, ReferenceFactorTest, testing::ValuesIn(ReadReferences()), CaseName);

}  // namespace
}  // namespace orvane
