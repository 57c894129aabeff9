#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/flat_index.h"
#include "engine/units.h"

namespace orvane {

// A record of the unit file that was not taken into the table.
struct SkippedRecord {
    std::size_t line = 0;  // line (from 1) of the record's first token
    // The record's tokens joined by single spaces; of a long record only the first
    // UnitTable::MaxReportedBytes bytes or a few less, so as not to cut a UTF-8 character.
    std::string tokens;
    std::size_t bytes = 0;  // the length of the whole joined text
    bool cut() const { return tokens.size() < bytes; }
};

// The unit table: every record of the unit file in file order, with indexes built while
// loading so that the lookups do not walk the table. The table never changes after Load, so
// references to its records stay valid until it is loaded again or destroyed.
class UnitTable {
public:
    UnitTable();
    ~UnitTable();
    UnitTable(const UnitTable&) = delete;
    UnitTable& operator=(const UnitTable&) = delete;

    // Reads the unit file: whitespace-separated triples (category, name, factor). Returns
    // false, leaving the table empty, when the file cannot be opened or read to its end. Only
    // a regular file is read: a FIFO, a device or a folder counts as a file that cannot be
    // opened, at once.
    bool Load(const std::string& path);
    // The same, telling in `error` why the file could not be read.
    bool Load(const std::string& path, std::error_code& error);
    // Reads a table from text in memory (the same rules as Load).
    void LoadText(std::string text);
    // Leaves the table without records.
    void Clear();

    // The records in file order.
    const std::vector<units>& records() const { return records_; }
    bool empty() const { return records_.empty(); }
    std::size_t size() const { return records_.size(); }

    // The last record in file order named `name`, or nullptr.
    const units* FindUnitByName(std::string_view name) const;
    // The first record in file order of `category` whose factor is exactly 1, or nullptr.
    const units* FindBaseUnit(std::string_view category) const;
    // Whether any record has this category.
    bool HasCategory(std::string_view category) const;
    // Every distinct category once, in the order of its first record.
    const std::vector<std::string_view>& categories() const { return categoryNames_; }

    // The first records that did not form a valid triple (at most KeptSkippedRecords), in file
    // order, with the file's line numbers; the rest are only counted.
    const std::vector<SkippedRecord>& skipped() const { return skipped_; }
    // How many records did not form a valid triple.
    std::size_t skippedCount() const { return skippedCount_; }

    // Longest category or unit name that fits a record.
    static constexpr std::size_t MaxNameBytes = 31;
    // Skipped records reported one by one. A table of nothing but bad records keeps no more
    // than these, whatever its size.
    static constexpr std::size_t KeptSkippedRecords = 20;
    // How much of a skipped record is kept for its report.
    static constexpr std::size_t MaxReportedBytes = 100;
    // The largest file Load reads: 1.7 million records of the usual length.
    static constexpr std::uint64_t MaxFileBytes = 64u << 20;

private:
    struct NameOfRecord {
        const UnitTable* table;
        std::string_view operator()(std::uint32_t i) const { return table->records_[i].name; }
    };
    struct NameOfCategory {
        const UnitTable* table;
        std::string_view operator()(std::uint32_t i) const { return table->categoryNames_[i]; }
    };

    void Parse();
    void AddRecord(std::string_view category, std::string_view name, float factor, std::string_view factorText);
    void Skip(std::size_t line, const std::string_view* tokens, std::size_t count);

    std::string text_;  // the file's bytes; records' texts refer into it
    std::vector<units> records_;
    std::vector<SkippedRecord> skipped_;
    std::size_t skippedCount_ = 0;
    std::vector<std::string_view> categoryNames_;
    std::vector<std::uint32_t> baseUnitOfCategory_;  // record number, or NoEntry
    FlatIndex<NameOfRecord> byName_;
    FlatIndex<NameOfCategory> byCategory_;
};

}  // namespace orvane
