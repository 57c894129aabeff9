/*
 * Checks how UnitTable turns text into records and answers lookups over them. Text is cut into
 * tokens at white space, three tokens make a record of category, name and factor, and a record
 * that breaks the rules is skipped whole and reported with its line. Small helpers turn a table's
 * records and skips into plain values that can be compared with literal lists. Later tests load
 * real files to cover missing, blank, special and oversized ones, and the last ones check the
 * limits on skip reports and a table of 50000 records.
 */
#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <cstdio>
#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif
#include <limits>
#include <string>
#include <vector>

#include "engine/unit_table.h"
#include "tests/support/temp_path.h"

namespace orvane {
namespace {

// Holds its own copies of the text, so a list of rows can be written as literals and compared by
// value with what a table gives.
struct Row {
    std::string category, name;
    float factor;
    // Factors are compared with plain float equality and no tolerance, so an expected 0.3048 has
    // to be written as the float 0.3048f.
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row;
// without it a failed comparison would print raw bytes.
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.category << ' ' << r.name << ' ' << r.factor;
}

std::vector<Row> RowsOf(const UnitTable& table) {
    std::vector<Row> rows;
    for (const units& u : table.records()) rows.push_back({std::string(u.category), std::string(u.name), u.factor});
    return rows;
}

std::vector<std::string> SkipsOf(const UnitTable& table) {
    std::vector<std::string> skips;
    for (const SkippedRecord& s : table.skipped()) skips.push_back(std::to_string(s.line) + ":" + s.tokens);
    return skips;
}

TEST(UnitTableLoadTest, LineBreaksCarryNoMeaning) {
    const std::vector<Row> expected{{"length", "m", 1}, {"length", "km", 1000}, {"length", "ft", 0.3048f}};
    // The third text puts line feeds, CR, tab, vertical tab, form feed and double spaces between
    // tokens, and even breaks one record over several lines; it must still give the same three
    // rows.
    for (const char* text :
         {"length m 1\nlength km 1000\nlength ft 0.3048\n", "length m 1 length km 1000 length ft 0.3048",
          "\n\nlength\nm\n1\r\nlength\tkm\v1000\f length  ft\t\t0.3048"}) {
        UnitTable table;
        table.LoadText(text);
        EXPECT_EQ(RowsOf(table), expected) << text;
        EXPECT_TRUE(table.skipped().empty());
    }
}

struct SkipCase {
    const char* name;
    std::string text;
    std::vector<Row> rows;
    std::vector<std::string> skips;  // "line:tokens"
};

class UnitTableSkipTest : public testing::TestWithParam<SkipCase> {};

// Rows and skips are both compared as whole ordered lists, so a bad record that swallowed a token
// of its neighbour would show up in one of them.
TEST_P(UnitTableSkipTest, SkipsWholeBadRecordsOnly) {
    UnitTable table;
    table.LoadText(GetParam().text);
    EXPECT_EQ(RowsOf(table), GetParam().rows);
    EXPECT_EQ(SkipsOf(table), GetParam().skips);
}

// These sit on both sides of the length limit for a category or name: 31 characters are accepted,
// 32 make the record a skipped one.
const std::string Long32(32, 'x');
const std::string Long31(31, 'y');

INSTANTIATE_TEST_SUITE_P(
    Records, UnitTableSkipTest,
    testing::Values(
        SkipCase{"WordFactor", "L m 1\nL a one\nL b 2\n", {{"L", "m", 1}, {"L", "b", 2}}, {"2:L a one"}},
        SkipCase{"TrailingGarbage", "L a 1000x\nL b 2", {{"L", "b", 2}}, {"1:L a 1000x"}},
        SkipCase{"NoNumbers",
                 "L a inf L b nan L c 0x10 L d 1e L e - L f . L g 1e+ L h +-1 L i 1.2.3",
                 {},
                 {"1:L a inf", "1:L b nan", "1:L c 0x10", "1:L d 1e", "1:L e -", "1:L f .", "1:L g 1e+", "1:L h +-1",
                  "1:L i 1.2.3"}},
        SkipCase{"NumberForms",
                 "L a 5. L b .5 L c -2.5E-3 L d +7 L e 1e0 L f 0.99999999",
                 {{"L", "a", 5}, {"L", "b", 0.5f}, {"L", "c", -2.5e-3f}, {"L", "d", 7}, {"L", "e", 1}, {"L", "f", 1}},
                 {}},
        SkipCase{"BeyondFloatRange",
                 "L big 1e39 L neg -1e39 L tiny 1e-50 L sub 1e-40 L huge 1e999999999999",
                 {{"L", "big", std::numeric_limits<float>::infinity()},
                  {"L", "neg", -std::numeric_limits<float>::infinity()},
                  {"L", "tiny", 0},
                  {"L", "sub", 1e-40f},
                  {"L", "huge", std::numeric_limits<float>::infinity()}},
                 {}},
        SkipCase{
            "LongTokens",
            "L " + Long32 + " 1\n" + Long32 + " m 1\n" + Long31 + " " + Long31 + " 2\nL n 1" + std::string(100, '0'),
            {{Long31, Long31, 2}, {"L", "n", std::numeric_limits<float>::infinity()}},
            {"1:L " + Long32 + " 1", "2:" + Long32 + " m 1"}},
        SkipCase{"OneTokenLeftOver", "L m 1\nLength\n", {{"L", "m", 1}}, {"2:Length"}},
        SkipCase{"TwoTokensLeftOver", "L m 1\n\nL\nkm", {{"L", "m", 1}}, {"3:L km"}},
        SkipCase{"LinesCountLineFeedsOnly", "L m 1\r\rL a b\r\nL c d", {{"L", "m", 1}}, {"1:L a b", "2:L c d"}}),
    testing_support::CaseName());

class UnitTableLookupTest : public testing::Test {
protected:
    // Order matters here, since the tests name records by position: m is records()[0] and the km
    // of Mass is records()[4]. Add new lines at the end, or adjust those indexes.
    void SetUp() override {
        table.LoadText(
            "Length m 1\n"
            "Length km 1000\n"
            "Length metre 1\n"  // a second factor-1 unit: the first one stays the base
            "Mass kg 1\n"
            "Mass km 5\n"            // a duplicate name in another category: the later record wins
            "Speed kmh 0.2777778\n"  // a category without a base unit
            "Length KM 2\n");
    }
    UnitTable table;
};

TEST_F(UnitTableLookupTest, NameLookupTakesTheLastRecord) {
    const units* km = table.FindUnitByName("km");
    // A fatal assertion, because the next line dereferences the pointer.
    ASSERT_NE(km, nullptr);
    EXPECT_EQ(km->category, "Mass");
    // Compares addresses: the lookup must return the element inside records(), not a copy of it.
    EXPECT_EQ(km, &table.records()[4]);
}

// KM and km are different units here. A prefix, a trailing space or an empty name finds nothing
// and gives a null pointer.
TEST_F(UnitTableLookupTest, NamesAreCaseSensitiveAndExact) {
    EXPECT_EQ(table.FindUnitByName("KM")->factor, 2);
    EXPECT_EQ(table.FindUnitByName("Km"), nullptr);
    EXPECT_EQ(table.FindUnitByName("k"), nullptr);
    EXPECT_EQ(table.FindUnitByName("km "), nullptr);
    EXPECT_EQ(table.FindUnitByName(""), nullptr);
}

// Speed exists but its only factor is 0.2777778, so it has no base unit and gives null, just as
// the unknown Time and the wrongly cased length do.
TEST_F(UnitTableLookupTest, BaseUnitIsTheFirstWithFactorOne) {
    EXPECT_EQ(table.FindBaseUnit("Length"), &table.records()[0]);
    EXPECT_EQ(table.FindBaseUnit("Mass")->name, "kg");
    EXPECT_EQ(table.FindBaseUnit("Speed"), nullptr);
    EXPECT_EQ(table.FindBaseUnit("length"), nullptr);
    EXPECT_EQ(table.FindBaseUnit("Time"), nullptr);
}

// Length turns up again in the last record but is listed once, at its first place.
TEST_F(UnitTableLookupTest, CategoriesInOrderOfFirstRecord) {
    EXPECT_EQ(table.categories(), (std::vector<std::string_view>{"Length", "Mass", "Speed"}));
    EXPECT_TRUE(table.HasCategory("Speed"));
    EXPECT_FALSE(table.HasCategory("Spee"));
}

// "Len" and "gth" are both pieces of "Length", so a check for known categories that searched for
// part of a name would drop them. The second Length record must not add a repeat.
TEST(UnitTableCategoriesTest, ListsCategoriesThatAreSubstringsOfOthers) {
    UnitTable table;
    table.LoadText("Length m 1 Len x 1 gth y 1 Length z 2");
    EXPECT_EQ(table.categories(), (std::vector<std::string_view>{"Length", "Len", "gth"}));
}

// Gives each test a folder of its own under a unique temporary path, made before the test and
// removed with all its contents afterwards.
class UnitTableFileTest : public testing::Test {
protected:
    std::filesystem::path folder = testing_support::UniqueTempPath("orvane-table");
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Binary mode keeps Windows from turning line feeds into CR LF, and writing by size lets NUL
    // bytes through, which the byte-exact tests need.
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (folder / name).string();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        return path;
    }
};

TEST_F(UnitTableFileTest, MissingFileLoadsNothing) {
    UnitTable table;
    // Fills the table first, so the checks below show that a failed load also drops the records of
    // the load before it.
    table.LoadText("L m 1");
    EXPECT_FALSE(table.Load((folder / "absent.dat").string()));
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.FindUnitByName("m"), nullptr);
}

// A file without tokens counts as loaded: Load returns true with an empty table, unlike a missing
// file, which returns false.
TEST_F(UnitTableFileTest, EmptyAndBlankFilesLoadAnEmptyTable) {
    for (const char* text : {"", " \n\t\r\n"}) {
        UnitTable table;
        EXPECT_TRUE(table.Load(Write("unit.dat", text)));
        EXPECT_TRUE(table.empty());
        EXPECT_TRUE(table.categories().empty());
    }
}

#ifndef _WIN32
// Nodes of the test's own: a FIFO, and a device node like /dev/null where the test may make one.
TEST_F(UnitTableFileTest, ReadsOnlyRegularFilesAndNeverWaits) {
    std::string fifo = (folder / "fifo.dat").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> nodes{fifo};
    std::string device = (folder / "null.dat").string();
    // Making a device node usually takes privileges, so a failure here only leaves the device out
    // of the list.
    if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) nodes.push_back(device);
    for (const std::string& node : nodes) {
        UnitTable table;
        table.LoadText("L m 1");
        alarm(10);  // a loader that waits for a writer is ended here
        EXPECT_FALSE(table.Load(node)) << node;
        // Cancels the pending alarm; otherwise its signal would end the whole test program during
        // some later test.
        alarm(0);
        EXPECT_TRUE(table.empty());
    }
    // Comes after the loop, so the FIFO has already been checked when the test is reported as
    // skipped.
    if (nodes.size() == 1) GTEST_SKIP() << "no device node can be made here; the FIFO was checked";
}
#endif

// A table larger than the loader reads, here 100 GB that take no room, is a file that cannot be
// opened, at once; one at the limit is read.
TEST_F(UnitTableFileTest, ATableBeyondTheSizeLimitCannotBeOpened) {
    const std::string path = Write("unit.dat", "L m 1\n");
    // Takes the error instead of letting resize_file throw, so a file system that refuses the huge
    // size falls back to one byte over the limit.
    std::error_code sparse;
    std::filesystem::resize_file(path, 100ull << 30, sparse);
    if (sparse) std::filesystem::resize_file(path, UnitTable::MaxFileBytes + 1);  // no sparse files here (Wine)
    UnitTable table;
    EXPECT_FALSE(table.Load(path));
    EXPECT_TRUE(table.empty());
    std::filesystem::resize_file(path, UnitTable::MaxFileBytes);  // after the record, one token of NUL bytes
    EXPECT_TRUE(table.Load(path));
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.skippedCount(), 1u);
    // The record "L m 1\n" takes 6 bytes. NUL is not white space, so all bytes after it form a
    // single token, which is left over and skipped as an incomplete record.
    EXPECT_EQ(table.skipped().at(0).bytes, UnitTable::MaxFileBytes - 6);
}

TEST_F(UnitTableFileTest, BytesPassUnchanged) {
    UnitTable table;
    const char raw[] = "Temp\xc2\xb5 \xe2\x84\x83 1\nNul a\0b 2\n";
    // The size comes from the array, since a length found by looking for NUL would stop inside
    // "a\0b"; the 1 taken off is the closing NUL of the literal.
    std::string text(raw, sizeof raw - 1);
    ASSERT_TRUE(table.Load(Write("unit.dat", text)));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_NE(table.FindUnitByName("\xe2\x84\x83"), nullptr);
    // The length 3 is given for the same reason: a view built from the literal alone would end
    // after "a".
    EXPECT_EQ(table.records()[1].name, std::string_view("a\0b", 3));
}

TEST(UnitTableSkipCountTest, SkippedRecordsBeyondTheReportedAreCountedOnly) {
    std::string text;
    for (int i = 0; i < 25; ++i) text += "L bad" + std::to_string(i) + " x\n";
    UnitTable table;
    table.LoadText(text + "L m 1");
    EXPECT_EQ(table.skippedCount(), 25u);
    ASSERT_EQ(table.skipped().size(), UnitTable::KeptSkippedRecords);
    // The first records are the ones kept. Numbering starts at 0, so bad19 as the last one means
    // that 20 are kept, and changing KeptSkippedRecords means changing this name too.
    EXPECT_EQ(table.skipped().back().tokens, "L bad19 x");
    EXPECT_EQ(table.size(), 1u);
    table.LoadText("L m 1");
    EXPECT_EQ(table.skippedCount(), 0u) << "a new load starts counting afresh";
}

// A skipped record is kept for its report by its first bytes only, cut where no UTF-8
// character is split, with the length of the whole.
TEST(UnitTableSkipCountTest, ALongSkippedRecordKeepsItsStartOnly) {
    const std::string token(10u << 20, '7');
    UnitTable table;
    // The closing x makes the 10 MB of digits an invalid factor, so the record is skipped and not
    // read as infinity.
    table.LoadText("L m 1\nLength km " + token + "x\n");
    ASSERT_EQ(table.skipped().size(), 1u);
    const SkippedRecord& record = table.skipped()[0];
    EXPECT_EQ(record.line, 2u);
    EXPECT_EQ(record.bytes, 10u + token.size() + 1);
    // "Length km " takes 10 bytes of the limit, which leaves MaxReportedBytes - 10 for the digits.
    EXPECT_EQ(record.tokens, "Length km " + std::string(UnitTable::MaxReportedBytes - 10, '7'));
    EXPECT_TRUE(record.cut());

    // A two-byte character across the cut goes whole; one that ends at the cut stays.
    for (std::size_t before : {UnitTable::MaxReportedBytes - 1, UnitTable::MaxReportedBytes - 2}) {  // where é starts
        // "x y " is 4 bytes long, so before - 4 letters put the two-byte character at offset
        // before. Starting at MaxReportedBytes - 1 it would be split and is dropped; starting one
        // byte earlier it ends exactly at the limit and is kept.
        table.LoadText("x y " + std::string(before - 4, 'a') + "\xc3\xa9" + std::string(200, 'b') + "\n");
        const std::string kept = table.skipped().at(0).tokens;
        if (before == UnitTable::MaxReportedBytes - 1)
            EXPECT_EQ(kept, "x y " + std::string(before - 4, 'a')) << "cut inside the character";
        else
            EXPECT_EQ(kept, "x y " + std::string(before - 4, 'a') + "\xc3\xa9") << "cut after it";
    }
    table.LoadText("short record");
    EXPECT_FALSE(table.skipped().at(0).cut());
}

TEST(UnitTableScaleTest, ManyRecordsKeepTheirAddressesAndLookups) {
    std::string text;
    // Unit i gets category i % 97 and factor i % 5. For u12345 that is 12345 - 127 * 97 = 26,
    // hence C26 below.
    for (int i = 0; i < 50000; ++i)
        text += "C" + std::to_string(i % 97) + " u" + std::to_string(i) + " " + std::to_string(i % 5) + "\n";
    UnitTable table;
    table.LoadText(text);
    ASSERT_EQ(table.size(), 50000u);
    // The address must match the element in records() even after the table has grown to 50000
    // entries.
    EXPECT_EQ(table.FindUnitByName("u49999"), &table.records().back());
    EXPECT_EQ(table.FindUnitByName("u12345")->category, "C26");
    EXPECT_EQ(table.categories().size(), 97u);
    EXPECT_EQ(table.FindBaseUnit("C1")->name, "u1");  // factor 1 first at record 1 (1 % 5 == 1)
}

}  // namespace
}  // namespace orvane
