#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/unit_table.h"

namespace orvane {

// What Tab offers on a command line: the engine's command keywords as the first word; unit names
// as the second word of a conversion or "hold"; after a from-unit only the units of its category
// (and "to" or "si"); category names after "unit". The typed beginning matches without regard to
// the case of ASCII letters, so "ma" finds "Mass"; the engine itself still takes names exactly.
class Completer {
public:
    // `table` must outlive the completer.
    explicit Completer(const UnitTable& table);

    struct Result {
        std::size_t wordStart = 0;            // where the word being completed begins
        std::vector<std::string> candidates;  // each once, sorted without regard to case
    };
    // The candidates for the word that ends at the end of `beforeCursor`.
    Result Complete(std::string_view beforeCursor) const;

    // What to put in place of the typed word: the longest beginning that every candidate shares
    // without regard to case, spelt as the candidates spell it where they agree, else as typed.
    static std::string CommonStart(std::string_view typed, const std::vector<std::string>& candidates);

private:
    std::vector<std::string> UnitsLike(std::string_view fromUnit) const;
    std::vector<std::string> Categories() const;

    const UnitTable& table_;
};

}  // namespace orvane
