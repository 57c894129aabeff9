#include "cli/completer.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

constexpr std::array<std::string_view, 8> Commands{"clear", "close", "exit", "find", "help", "hold", "save", "unit"};

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::vector<std::string> SortedOnce(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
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

bool IsKeyword(std::string_view word) {
    return word != "hold" && std::find(Commands.begin(), Commands.end(), word) != Commands.end();
}

}  // namespace

Completer::Completer(const UnitTable& table) {
    std::vector<std::string> names;
    for (const units& record : table.records()) names.emplace_back(record.name);
    unitNames_ = SortedOnce(std::move(names));
    std::vector<std::string> categories;
    for (std::string_view category : table.categories()) categories.emplace_back(category);
    categoryNames_ = SortedOnce(std::move(categories));
}

Completer::Result Completer::Complete(std::string_view beforeCursor) const {
    Result result;
    result.wordStart = beforeCursor.size();
    while (result.wordStart > 0 && !IsBlank(beforeCursor[result.wordStart - 1])) --result.wordStart;
    const std::string_view word = beforeCursor.substr(result.wordStart);
    const std::vector<std::string_view> words = WordsBefore(beforeCursor, result.wordStart);

    std::vector<std::string> choices;
    if (words.empty()) {
        choices.assign(Commands.begin(), Commands.end());
    } else if (words[0] == "unit") {
        if (words.size() == 1) choices = categoryNames_;
    } else if (!IsKeyword(words[0])) {
        // value unit1 [to] unit2, or hold unit1 unit2
        const bool toWordMayFollow = words.size() == 2 && words[0] != "hold";
        if (words.size() == 1 || words.size() == 2 || (words.size() == 3 && words[2] == "to")) choices = unitNames_;
        if (toWordMayFollow) {
            choices.emplace_back("si");
            choices.emplace_back("to");
            choices = SortedOnce(std::move(choices));
        }
    }
    for (std::string& choice : choices)
        if (choice.starts_with(word)) result.candidates.push_back(std::move(choice));
    return result;
}

std::string Completer::CommonPrefix(const std::vector<std::string>& candidates) {
    if (candidates.empty()) return {};
    std::string prefix = candidates.front();
    for (const std::string& candidate : candidates) {
        auto [end, ignored] = std::mismatch(prefix.begin(), prefix.end(), candidate.begin(), candidate.end());
        prefix.erase(end, prefix.end());
    }
    return prefix;
}

}  // namespace orvane
