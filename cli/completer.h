#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/unit_table.h"

namespace orvane {

// What Tab offers on a command line, from the loaded unit table: the commands as the first
// word; unit names as the second and third word of a conversion or "hold" (and after "to");
// category names after "unit". Names are matched exactly, case included, as the engine does.
class Completer {
public:
    explicit Completer(const UnitTable& table);

    struct Result {
        std::size_t wordStart = 0;            // where the word being completed begins
        std::vector<std::string> candidates;  // sorted, each once
    };
    // The candidates for the word that ends at the end of `beforeCursor`.
    Result Complete(std::string_view beforeCursor) const;

    // The longest text that every candidate starts with.
    static std::string CommonPrefix(const std::vector<std::string>& candidates);

private:
    std::vector<std::string> unitNames_;      // sorted, each once
    std::vector<std::string> categoryNames_;  // sorted, each once
};

}  // namespace orvane
