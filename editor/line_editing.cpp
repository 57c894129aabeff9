/*
 * Computes the next text of the line from the present one and a key, a blink phase or a pasted
 * text. CharacterForKey is the base of both typing and pasting: EditedLine asks it directly,
 * PastedText through a table built from it, so a paste cannot bring in a character that no key
 * types. A "_" counts as the mark only as the last character.
 */
#include "editor/line_editing.h"

#include <array>

#include "editor/virtual_keys.h"

namespace orvane {
namespace {

bool EndsWithMark(const std::string& line) {
    return !line.empty() && line.back() == CursorMark;
}

bool IsBetween(int key, int first, int last) {
    return key >= first && key <= last;
}

// The characters that some key types, with Shift or without.
bool IsTypeable(char c) {
    // Built once, on first use, by trying the codes 0 to 255 with and without Shift; a change to
    // CharacterForKey carries over to pasting by itself.
    static const std::array<bool, 256> typeable = [] {
        std::array<bool, 256> table{};
        for (int key = 0; key < 256; ++key)
            for (bool shift : {false, true})
                if (std::optional<char> typed = CharacterForKey(key, shift))
                    table[static_cast<unsigned char>(*typed)] = true;
        return table;
    }();
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    return typeable[static_cast<unsigned char>(c)];
}

}  // namespace

std::optional<char> CharacterForKey(int key, bool shiftDown) {
    if (IsBetween(key, vk::A, vk::Z)) return static_cast<char>(shiftDown ? key : key + 32);
    if (IsBetween(key, vk::Digit0, vk::Digit9)) return static_cast<char>(key);
    // 177 to 191 give "!" to "/": the code wrapped round by 112.
    if (IsBetween(key, vk::MediaPrevTrack, vk::Oem2)) return static_cast<char>((key + 112) % 256);
    if (key == vk::Space) return ' ';
    return std::nullopt;
}

std::string WithoutMark(std::string line) {
    if (EndsWithMark(line)) line.pop_back();
    return line;
}

std::string AfterBackspace(std::string line) {
    if (line.size() < 2) return {};
    // "ab_" becomes "a_", while "ab" becomes "a".
    if (EndsWithMark(line))
        line.erase(line.size() - 2, 1);
    else
        line.pop_back();
    return line;
}

std::optional<std::string> EditedLine(const std::string& line, int key, bool shiftDown) {
    if (key == vk::Backspace) return AfterBackspace(line);
    std::optional<char> typed = CharacterForKey(key, shiftDown);
    if (!typed) return std::nullopt;
    return WithoutMark(line) + *typed;
}

std::string BlinkedLine(std::string line, bool cursorPhase) {
    if (cursorPhase) return WithoutMark(std::move(line));
    if (!EndsWithMark(line)) line += CursorMark;
    return line;
}

bool IsPasteKey(int key, bool control, bool shift, bool alt) {
    if (alt) return false;
    constexpr int V = 'V';  // a letter's key code is its capital
    return (key == V && control && !shift) || (key == vk::Insert && shift && !control);
}

std::string PastedText(std::string_view text) {
    std::string typed;
    // Without a line break find_first_of gives npos, and substr then takes the whole text.
    for (char c : text.substr(0, text.find_first_of("\r\n")))
        if (IsTypeable(c)) typed += c;
    return typed;
}

}  // namespace orvane
