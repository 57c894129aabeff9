#pragma once

// Character classes of the unit file and the command language. They are fixed ASCII sets,
// independent of the locale, unlike <cctype>.

namespace orvane::ascii {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// White space between the tokens of the unit file.
constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// What separates the words of a command line: a space, a control character, NUL.
constexpr bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal but for the case of ASCII letters; other bytes compare exactly.
constexpr bool SameIgnoringCase(char a, char b) {
    return ToLower(a) == ToLower(b);
}

}  // namespace orvane::ascii
