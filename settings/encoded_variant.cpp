#include "settings/encoded_variant.h"

#include <optional>

namespace orvane {
namespace {

constexpr std::string_view Marker = "@Variant(";

// The value of `c` as a digit, or -1 for none.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) return (c | 0x20) - 'a' + 10;
    return -1;
}

// The number that the digits of `base` from `text[at]` on spell, in 16 bits, as QSettings keeps
// it however many digits there are; nothing without a digit.
std::optional<char16_t> Number(std::string_view text, std::size_t& at, int base) {
    std::optional<char16_t> value;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at]);
        if (digit < 0 || digit >= base) break;
        value = static_cast<char16_t>(value.value_or(0) * base + digit);
    }
    return value;
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The character that the escape starting after a backslash at `text[at]` stands for, if any,
// and where the text goes on after it. An unknown escape stands for nothing, with the whole
// (UTF-8) character after the backslash.
std::optional<char16_t> Unescape(std::string_view text, std::size_t& at) {
    constexpr std::string_view Letters = "abfnrtv";
    constexpr std::u16string_view Controls = u"\a\b\f\n\r\t\v";
    const char c = text[at++];
    if (std::size_t i = Letters.find(c); i != std::string_view::npos) return Controls[i];
    if (std::string_view("\"'?\\").find(c) != std::string_view::npos) return static_cast<char16_t>(c);
    if (c == 'x') return Number(text, at, 16);
    if (c >= '0' && c <= '7') return Number(text, --at, 8);
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return std::nullopt;
}

}  // namespace

bool HoldsEncodedVariant(std::string_view text) {
    // How much of the marker the value or element now read has begun with; NoMarker once it
    // began with something else.
    constexpr std::size_t NoMarker = Marker.size() + 1;
    std::size_t matched = NoMarker;
    auto take = [&matched](char16_t c) {
        if (matched == NoMarker) return;
        matched = c == static_cast<char16_t>(Marker[matched]) ? matched + 1 : NoMarker;
    };
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at++];
        if (c == '=' || c == ',') {
            matched = 0;
        } else if (c == '"') {
            // A quote only opens or closes a quoted part.
        } else if (IsWhiteSpace(c) && matched == 0) {
            // Skipped before a value or an element.
        } else if (c == '\\') {
            if (at == text.size()) break;
            if (text[at] == '\n' || text[at] == '\r') {
                // A line continued: the value goes on after the line break.
                at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
                continue;
            }
            if (std::optional<char16_t> escaped = Unescape(text, at)) take(*escaped);
        } else {
            take(static_cast<unsigned char>(c));
        }
        if (matched == Marker.size()) return true;
    }
    return false;
}

}  // namespace orvane
