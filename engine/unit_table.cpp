/*
 * Turns the text of a unit file into records and two lookup indexes. Load reads the file and hands
 * its bytes to LoadText, which stores them and runs Parse; that takes the tokens three at a time
 * and sends each group to AddRecord or Skip. Records and category names are views into text_, so
 * the text must be in place before parsing and stay unchanged for as long as they are used.
 */
#include "engine/unit_table.h"

#include <array>
#include <optional>
#include <system_error>

#include "engine/ascii.h"
#include "engine/exact_number.h"
#include "engine/factor_reader.h"
#include "files/regular_file_reader.h"

namespace orvane {
namespace {

using ascii::IsSpace;

// Walks the tokens of a text, counting line feeds on the way.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    // The next token and the line it starts on; false at the end of the text.
    bool Next(std::string_view& token, std::size_t& line) {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        if (pos_ == text_.size()) return false;
        std::size_t start = pos_;
        while (pos_ < text_.size() && !IsSpace(text_[pos_])) ++pos_;
        token = text_.substr(start, pos_ - start);
        line = line_;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

std::size_t CountTokens(std::string_view text) {
    std::size_t count = 0;
    bool inToken = false;
    for (char c : text) {
        bool space = IsSpace(c);
        if (!space && !inToken) ++count;
        inToken = !space;
    }
    return count;
}

// Removes a UTF-8 character that the end of `text` cuts short.
void DropCutCharacter(std::string& text) {
    auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Steps back over at most three continuation bytes to reach the lead byte. For a text ending
    // in E2 82, `lead` falls on E2, which calls for 3 bytes where only 2 are left, so both are
    // dropped.
    std::size_t start = text.size();
    while (start > 0 && text.size() - start < 3 && (byte(start - 1) & 0xC0) == 0x80) --start;
    if (start == 0 || byte(start - 1) < 0xC0) return;  // no lead byte: not UTF-8, nothing to mend
    std::size_t lead = start - 1;
    std::size_t length = byte(lead) >= 0xF0 ? 4 : byte(lead) >= 0xE0 ? 3 : 2;
    if (text.size() - lead < length) text.resize(lead);
}

// The tokens joined by single spaces, kept up to `limit` bytes (backing off to the start of a
// UTF-8 character); `bytes` is the length of the whole.
std::string Joined(const std::string_view* tokens, std::size_t count, std::size_t limit, std::size_t& bytes) {
    std::string joined;
    // Counts the whole text, kept or not: tokens of 60 and 59 bytes give 1 + 60 + 59 = 120, of
    // which a limit of 100 keeps 60, the space and 39.
    bytes = count > 0 ? count - 1 : 0;
    for (std::size_t i = 0; i < count; ++i) bytes += tokens[i].size();
    for (std::size_t i = 0; i < count && joined.size() < limit; ++i) {
        if (i > 0) joined += ' ';
        // The loop condition leaves room for the space, so the subtraction cannot go below zero;
        // at worst nothing is appended.
        joined.append(tokens[i].substr(0, limit - joined.size()));
    }
    if (bytes > joined.size()) DropCutCharacter(joined);
    return joined;
}

}  // namespace

// Both key functions hold this table's address and look names up in it, so the indexes work only
// with this very object.
UnitTable::UnitTable() : byName_(NameOfRecord{this}), byCategory_(NameOfCategory{this}) {}
UnitTable::~UnitTable() = default;

bool UnitTable::Load(const std::string& path) {
    std::error_code error;
    return Load(path, error);
}

bool UnitTable::Load(const std::string& path, std::error_code& error) {
    // Cleared before the read, so that a failure leaves no records of an earlier load.
    Clear();
    std::optional<std::string> text = ReadRegularFile(path, MaxFileBytes, error);
    if (!text) return false;
    LoadText(std::move(*text));
    return true;
}

void UnitTable::LoadText(std::string text) {
    Clear();
    text_ = std::move(text);
    Parse();
}

void UnitTable::Clear() {
    records_.clear();
    skipped_.clear();
    skippedCount_ = 0;
    categoryNames_.clear();
    baseUnitOfCategory_.clear();
    // The old indexes hold numbers of records and categories that are now gone, so both start
    // afresh.
    byName_ = FlatIndex<NameOfRecord>(NameOfRecord{this});
    byCategory_ = FlatIndex<NameOfCategory>(NameOfCategory{this});
    text_.clear();
}

void UnitTable::Parse() {
    // An upper bound on the records, found by an extra pass over the text: 7 tokens can give 2,
    // the seventh being an incomplete group.
    std::size_t expected = CountTokens(text_) / 3;
    records_.reserve(expected);
    byName_.Reserve(expected);

    Tokenizer tokenizer(text_);
    std::array<std::string_view, 3> tokens;
    std::size_t line = 0;
    for (;;) {
        std::size_t count = 0, firstLine = 0;
        // Line breaks do not end a record, so one missing token shifts the grouping of everything
        // after it.
        while (count < 3 && tokenizer.Next(tokens[count], line)) {
            if (count == 0) firstLine = line;
            ++count;
        }
        if (count == 0) break;
        std::optional<float> factor;
        if (count == 3 && tokens[0].size() <= MaxNameBytes && tokens[1].size() <= MaxNameBytes)
            factor = ReadFactor(tokens[2]);
        if (factor)
            AddRecord(tokens[0], tokens[1], *factor, tokens[2]);
        else
            Skip(firstLine, tokens.data(), count);
        // A short group means that the text has ended; its tokens have just been reported as
        // skipped.
        if (count < 3) break;
    }
}

void UnitTable::AddRecord(std::string_view category, std::string_view name, float factor, std::string_view factorText) {
    auto number = static_cast<std::uint32_t>(records_.size());
    // Stored before Put, because the index gets the name of entry `number` from records_. The
    // exact value is read from the factor's text, not from the rounded float.
    records_.push_back({category, name, factor, ReadExactNumber(factorText)});
    byName_.Put(number);

    std::uint32_t categoryNumber = byCategory_.Find(category);
    if (categoryNumber == NoEntry) {
        categoryNumber = static_cast<std::uint32_t>(categoryNames_.size());
        categoryNames_.push_back(category);
        // Grows together with categoryNames_, since one category number indexes both; NoEntry
        // stands until a base unit turns up.
        baseUnitOfCategory_.push_back(NoEntry);
        byCategory_.Put(categoryNumber);
    }
    // Only the first factor of 1 counts: with factors 2, 1, 1 in a category, the second record
    // stays its base unit.
    if (factor == 1.0f && baseUnitOfCategory_[categoryNumber] == NoEntry) baseUnitOfCategory_[categoryNumber] = number;
}

void UnitTable::Skip(std::size_t line, const std::string_view* tokens, std::size_t count) {
    // The count rises even for records that are not kept: the 21st call finds 20, makes it 21 and
    // returns.
    if (skippedCount_++ >= KeptSkippedRecords) return;
    SkippedRecord record{line, {}, 0};
    record.tokens = Joined(tokens, count, MaxReportedBytes, record.bytes);
    skipped_.push_back(std::move(record));
}

const units* UnitTable::FindUnitByName(std::string_view name) const {
    std::uint32_t number = byName_.Find(name);
    return number == NoEntry ? nullptr : &records_[number];
}

const units* UnitTable::FindBaseUnit(std::string_view category) const {
    std::uint32_t categoryNumber = byCategory_.Find(category);
    // Two cases give nullptr: an unknown category here, and below a known one without a record of
    // factor 1.
    if (categoryNumber == NoEntry) return nullptr;
    std::uint32_t number = baseUnitOfCategory_[categoryNumber];
    return number == NoEntry ? nullptr : &records_[number];
}

bool UnitTable::HasCategory(std::string_view category) const {
    return byCategory_.Find(category) != NoEntry;
}

}  // namespace orvane
