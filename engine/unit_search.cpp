/*
 * Searches the unit table by substring in one pass over the records, gathering the matching names
 * into one string per category. Categories are numbered by their place in table.categories(), so
 * the output keeps that order however the file mixes its records.
 */
#include "engine/unit_search.h"

#include <algorithm>
#include <unordered_map>

#include "engine/ascii.h"
#include "engine/messages.h"

namespace orvane {
namespace {

// An empty needle matches any haystack that is not empty, so an empty search text lists the whole
// table.
bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), ascii::SameIgnoringCase) !=
           haystack.end();
}

}  // namespace

std::vector<std::string> FindUnits(const UnitTable& table, std::string_view text) {
    const std::vector<std::string_view>& categories = table.categories();
    std::unordered_map<std::string_view, std::size_t> numberOf;
    std::vector<bool> wholeCategory(categories.size());
    for (std::size_t i = 0; i < categories.size(); ++i) {
        numberOf.emplace(categories[i], i);
        wholeCategory[i] = ContainsIgnoringCase(categories[i], text);
    }

    std::vector<std::string> names(categories.size());
    for (const units& unit : table.records()) {
        // AddRecord enters the category of each record it stores, so at() finds it here.
        std::size_t category = numberOf.at(unit.category);
        if (!wholeCategory[category] && !ContainsIgnoringCase(unit.name, text)) continue;
        if (!names[category].empty()) names[category] += text::ListSeparator;
        names[category] += unit.name;
    }

    std::vector<std::string> lines;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (names[i].empty()) continue;
        lines.push_back(text::CategoryTitle(categories[i]));
        lines.push_back(std::move(names[i]));
    }
    return lines;
}

}  // namespace orvane
