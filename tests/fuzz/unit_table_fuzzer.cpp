// Loads arbitrary bytes as a unit table and checks what the table must hold whatever they are:
//
// - the records are the input's whole triples of tokens whose names fit (31 bytes at most)
//   and whose third token is a decimal number, in input order, each with the number rounded
//   once to a 32-bit float; the C library's strtof is the judge of both;
// - every other triple, a leftover of one or two tokens included, is counted as skipped, and
//   the first twenty are kept with the line of their first token;
// - the memory that loading takes stays within a fixed multiple of the input's size.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/unit_table.h"
#include "tests/fuzz/allocation_meter.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using orvane::UnitTable;

struct Triple {
    std::vector<std::string_view> tokens;  // three, or fewer at the end
    std::size_t line = 0;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<Triple> TriplesOf(std::string_view text) {
    std::vector<Triple> triples;
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size();) {
        if (IsBlank(text[i])) {
            if (text[i++] == '\n') ++line;
            continue;
        }
        std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        if (triples.empty() || triples.back().tokens.size() == 3) triples.push_back({{}, line});
        triples.back().tokens.push_back(text.substr(start, i - start));
    }
    return triples;
}

// The number a decimal token stands for, rounded once to a float, or false for any other token.
bool DecimalValue(std::string_view token, float& value) {
    if (token.empty() || token.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return false;
    std::string copy(token);
    char* end = nullptr;
    value = std::strtof(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
}

bool SameFloat(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string Joined(const std::vector<std::string_view>& tokens) {
    std::string joined;
    for (std::string_view token : tokens) joined += (joined.empty() ? "" : " ") + std::string(token);
    return joined;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<Triple> triples = TriplesOf(text);

    UnitTable table;
    std::size_t peak = 0;
    {
        orvane::fuzz::AllocationMeter meter;
        table.LoadText(text);
        peak = meter.peak();
    }
    // The text, the records of 40 bytes for each 6 bytes of input at most, and their indexes.
    ORVANE_FUZZ_CHECK(peak <= 32 * size + (1u << 16), "loading took " << peak << " bytes for " << size);

    std::size_t record = 0, skipped = 0;
    for (const Triple& triple : triples) {
        float value = 0;
        bool whole = triple.tokens.size() == 3 && triple.tokens[0].size() <= UnitTable::MaxNameBytes &&
                     triple.tokens[1].size() <= UnitTable::MaxNameBytes && DecimalValue(triple.tokens[2], value);
        if (whole) {
            ORVANE_FUZZ_CHECK(record < table.size(), "record missing: " << Joined(triple.tokens));
            const orvane::units& unit = table.records()[record++];
            ORVANE_FUZZ_CHECK(unit.category == triple.tokens[0] && unit.name == triple.tokens[1],
                              "record " << record << " is not " << Joined(triple.tokens));
            ORVANE_FUZZ_CHECK(SameFloat(unit.factor, value),
                              triple.tokens[2] << " read as " << unit.factor << ", not " << value);
            continue;
        }
        if (skipped < UnitTable::KeptSkippedRecords) {
            ORVANE_FUZZ_CHECK(skipped < table.skipped().size(), "skipped record missing");
            const orvane::SkippedRecord& kept = table.skipped()[skipped];
            // A long record is kept by its start: at most MaxReportedBytes, less no more than a
            // UTF-8 character's tail.
            const std::string joined = Joined(triple.tokens);
            const bool keptWhole = joined.size() <= UnitTable::MaxReportedBytes;
            const bool startKept = keptWhole ? kept.tokens == joined
                                             : kept.tokens.size() + 4 > UnitTable::MaxReportedBytes &&
                                                   kept.tokens.size() <= UnitTable::MaxReportedBytes &&
                                                   joined.compare(0, kept.tokens.size(), kept.tokens) == 0;
            ORVANE_FUZZ_CHECK(
                kept.line == triple.line && kept.bytes == joined.size() && startKept,
                "skipped " << kept.line << ":" << kept.tokens << ", not " << triple.line << ":" << joined);
        }
        ++skipped;
    }
    ORVANE_FUZZ_CHECK(record == table.size(), table.size() - record << " records too many");
    ORVANE_FUZZ_CHECK(skipped == table.skippedCount(), "skipped " << table.skippedCount() << ", not " << skipped);
    ORVANE_FUZZ_CHECK(table.skipped().size() == std::min(skipped, UnitTable::KeptSkippedRecords),
                      "kept " << table.skipped().size() << " skipped records");
    return 0;
}
