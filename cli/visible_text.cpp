/*
 * Turns bytes into text that a terminal shows as it stands, and counts the columns it takes.
 * Visible works from the front, each round taking off at least one byte and adding either the
 * character itself or a spelling of it. WholeCharacters only measures how far the bytes decode.
 * Both use the same decoder, so their results depend on the locale in force.
 */
#include "cli/visible_text.h"

#include <wchar.h>

#include <cstdio>
#include <cwchar>
#include <cwctype>

namespace orvane {
namespace {

// The length of the character that `bytes` start with: 0 for none (a NUL, an incomplete or
// invalid sequence).
std::size_t CharacterLength(std::string_view bytes, wchar_t& character) {
    // A fresh state for each call, so that a broken sequence cannot affect the character after it.
    std::mbstate_t state{};
    const std::size_t length = std::mbrtowc(&character, bytes.data(), bytes.size(), &state);
    return length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2) ? 0 : length;
}

}  // namespace

VisibleText Visible(std::string_view bytes) {
    VisibleText shown;
    while (!bytes.empty()) {
        const unsigned char byte = static_cast<unsigned char>(bytes.front());
        // Handled before decoding: CharacterLength gives 0 for a NUL, which would then be spelt in
        // octal instead of as ^@.
        if (byte < 0x20 || byte == 0x7f) {
            shown.text += '^';
            // ESC, 0x1b, becomes 0x5b, which is [. DEL already has the 0x40 bit, so it needs its
            // own sign.
            shown.text += byte == 0x7f ? '?' : static_cast<char>(byte | 0x40);
            shown.columns += 2;
            bytes.remove_prefix(1);
            continue;
        }
        wchar_t character = 0;
        const std::size_t length = CharacterLength(bytes, character);
        char spelt[16];
        if (length == 0) {
            // Only one byte is taken, so decoding starts again at the next: a stray 0xe9 gives
            // \351, four columns.
            std::snprintf(spelt, sizeof spelt, "\\%03o", byte);
            bytes.remove_prefix(1);
        } else if (const int width = ::wcwidth(character);
                   !std::iswprint(static_cast<std::wint_t>(character)) || width < 0) {
            std::snprintf(spelt, sizeof spelt, "\\U+%04X", static_cast<unsigned>(character));
            bytes.remove_prefix(length);
        } else {
            shown.text.append(bytes.substr(0, length));
            // The width can differ from the byte count, and is 0 for a combining mark.
            shown.columns += static_cast<std::size_t>(width);
            bytes.remove_prefix(length);
            continue;
        }
        shown.text += spelt;
        shown.columns += std::string_view(spelt).size();
    }
    return shown;
}

std::string_view WholeCharacters(std::string_view bytes) {
    std::size_t whole = 0;
    while (whole < bytes.size()) {
        wchar_t character = 0;
        const std::size_t length = CharacterLength(bytes.substr(whole), character);
        // A NUL ends the result too, as its length is 0.
        if (length == 0) break;
        whole += length;
    }
    return bytes.substr(0, whole);
}

}  // namespace orvane
