/*
 * Checks the form of a typed word before any conversion. IsNumber splits the word at its first
 * full stop and has IsInteger judge each side; only a word that passes goes to ReadFloat, and the
 * overload for Number adds the exact value last.
 */
#include "engine/value_reader.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ascii.h"
#include "engine/errors.h"
#include "engine/float_reader.h"

namespace orvane {
namespace {

using ascii::IsDigit;

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Digits whose value lies within [0, limit]; leading zeros are allowed.
bool DigitsWithin(std::string_view digits, std::uint64_t limit, int base, bool (*isDigit)(char)) {
    if (digits.empty()) return false;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (!isDigit(c)) return false;
        // Setting bit 0x20 turns 'F' into 'f', and 'f' - 'a' + 10 is 15.
        int digit = IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Tested after each digit, so the product in the next round starts from at most `limit`
        // and cannot overflow 64 bits.
        if (value > limit) return false;
    }
    return true;
}

// The digits of a hexadecimal form, or nothing when the text has no hexadecimal prefix.
std::optional<std::string_view> HexDigits(std::string_view text) {
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"})
        if (text.starts_with(prefix)) return text.substr(prefix.size());
    return std::nullopt;
}

}  // namespace

bool IsInteger(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);

    // A sign before a prefix is refused: "-$10" does not start with "$", and the decimal path then
    // stops at that character.
    if (std::optional<std::string_view> hex = HexDigits(text)) return DigitsWithin(*hex, UINT32_MAX, 16, IsHexDigit);
    bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // The negative range reaches one further, so "-2147483648" passes and "2147483648" does not.
    return DigitsWithin(text, negative ? 2147483648u : 2147483647u, 10, IsDigit);
}

bool IsNumber(std::string_view word, float& value) {
    // "1.2.3" splits into "1" and "2.3", whose full stop is no digit; ".5" leaves an empty left
    // side, which IsInteger refuses.
    std::size_t point = word.find('.');
    if (point == std::string_view::npos) {
        if (!IsInteger(word)) return false;
    } else if (!IsInteger(word.substr(0, point)) || !IsInteger(word.substr(point + 1))) {
        return false;
    }
    std::optional<float> read = ReadFloat(word);
    if (!read) throw ConversionError(std::string(word));
    value = *read;
    return true;
}

bool IsNumber(std::string_view word, Number& value) {
    if (!IsNumber(word, value.rounded)) return false;
    value.exact = ReadExactNumber(word);
    return true;
}

}  // namespace orvane
