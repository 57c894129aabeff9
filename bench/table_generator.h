#pragma once

#include <string>

namespace orvane::bench {

// A unit table of `records` records in 100 categories, about 38 bytes a record, with names
// long enough to defeat the short-string optimisation now and then, as real tables do.
inline std::string GenerateTable(std::size_t records) {
    std::string text;
    text.reserve(records * 40);
    for (std::size_t i = 0; i < records; ++i) {
        std::size_t category = i % 100;
        text += "Category_" + std::to_string(category) + " unit_name_" + std::to_string(i) + " ";
        text += i < 100 ? "1" : std::to_string(0.001 * static_cast<double>(i % 997 + 1));
        text += '\n';
    }
    return text;
}

}  // namespace orvane::bench
