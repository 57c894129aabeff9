/*
 * Turns the text left of the cursor into Tab choices: the words before the one being typed pick a
 * list from the keywords or the unit table, which is then sorted, freed of duplicates and filtered
 * by the typed word. The text to insert is worked out in a separate call, from the typed word and
 * the candidates. Nothing is remembered between calls, and the unit table is only read.
 */
#include "cli/completer.h"

#include <algorithm>

#include "engine/ascii.h"
#include "engine/engine.h"

namespace orvane {
namespace {

using ascii::IsBlank;

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    auto less = [](char x, char y) { return ascii::ToLower(x) < ascii::ToLower(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less)) return false;
    return a < b;  // "MB" before "mb", so that the order is total
}

bool StartsIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), ascii::SameIgnoringCase);
}

// The words before the one being completed (which starts at `wordStart`).
std::vector<std::string_view> WordsBefore(std::string_view text, std::size_t wordStart) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    for (;;) {
        while (pos < wordStart && IsBlank(text[pos])) ++pos;
        if (pos >= wordStart) return words;
        std::size_t start = pos;
        while (pos < wordStart && !IsBlank(text[pos])) ++pos;
        words.push_back(text.substr(start, pos - start));
    }
}

std::vector<std::string> Keywords() {
    std::vector<std::string> keywords;
    for (std::string_view keyword : Engine::CommandKeywords()) keywords.emplace_back(keyword);
    return keywords;
}

}  // namespace

Completer::Completer(const UnitTable& table) : table_(table) {}

// The names of every unit, or with a from-unit those of its category; none for a from-unit that
// the table does not have, which no conversion could take.
std::vector<std::string> Completer::UnitsLike(std::string_view fromUnit) const {
    const units* from = fromUnit.empty() ? nullptr : table_.FindUnitByName(fromUnit);
    if (!fromUnit.empty() && !from) return {};
    std::vector<std::string> names;
    for (const units& record : table_.records())
        if (!from || record.category == from->category) names.emplace_back(record.name);
    return names;
}

std::vector<std::string> Completer::Categories() const {
    return {table_.categories().begin(), table_.categories().end()};
}

Completer::Result Completer::Complete(std::string_view beforeCursor) const {
    Result result;
    // For "10 km t" the scan back stops at 6: the word is "t", after "10" and "km". After a
    // trailing blank the word is empty, and an empty word matches every choice.
    result.wordStart = beforeCursor.size();
    while (result.wordStart > 0 && !IsBlank(beforeCursor[result.wordStart - 1])) --result.wordStart;
    const std::string_view word = beforeCursor.substr(result.wordStart);
    const std::vector<std::string_view> words = WordsBefore(beforeCursor, result.wordStart);

    const std::vector<std::string_view> keywords = Engine::CommandKeywords();
    // The case must match here: a first word that is no exact keyword counts as the value of a
    // conversion.
    const bool isKeyword = !words.empty() && std::find(keywords.begin(), keywords.end(), words[0]) != keywords.end();
    std::vector<std::string> choices;
    if (words.empty()) {
        choices = Keywords();
    } else if (words[0] == "unit") {
        if (words.size() == 1) choices = Categories();
    } else if (!isKeyword || words[0] == "hold") {
        // value unit1 [to] unit2, or hold unit1 unit2
        if (words.size() == 1) choices = UnitsLike({});
        if (words.size() == 2 || (words.size() == 3 && words[2] == "to")) choices = UnitsLike(words[1]);
        // An unknown from-unit leaves the list empty, and then "si" and "to" are held back too.
        if (words.size() == 2 && words[0] != "hold" && !choices.empty()) {
            choices.emplace_back("si");
            choices.emplace_back("to");
        }
    }
    std::sort(choices.begin(), choices.end(), LessIgnoringCase);
    // Only neighbours are compared, so this relies on the total order of the sort to bring equal
    // strings together; "MB" and "mb" both stay.
    choices.erase(std::unique(choices.begin(), choices.end()), choices.end());
    for (std::string& choice : choices)
        if (StartsIgnoringCase(choice, word)) result.candidates.push_back(std::move(choice));
    return result;
}

// Typed "m" with "MB" and "mb" gives "m": the first letter differs in case and is taken as typed,
// the second has no typed letter to fall back on. The result is at least as long as the typed word
// only if every candidate begins with it, as those from Complete do.
std::string Completer::CommonStart(std::string_view typed, const std::vector<std::string>& candidates) {
    if (candidates.empty()) return std::string(typed);
    const std::string& first = candidates.front();
    std::string common;
    for (std::size_t i = 0; i < first.size(); ++i) {
        bool sameCase = true;
        for (const std::string& candidate : candidates) {
            if (i >= candidate.size() || !ascii::SameIgnoringCase(candidate[i], first[i])) return common;
            sameCase = sameCase && candidate[i] == first[i];
        }
        if (sameCase)
            common += first[i];
        else if (i < typed.size())
            common += typed[i];
        else
            return common;
    }
    return common;
}

}  // namespace orvane
