#include "engine/factor_reader.h"

#include <charconv>
#include <cstddef>
#include <limits>

#include "engine/ascii.h"

namespace orvane {
namespace {

using ascii::IsDigit;

std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

bool HasNumberForm(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t intEnd = SkipDigits(s, i);
    bool intDigits = intEnd > i;
    i = intEnd;
    bool fracDigits = false;
    if (i < s.size() && s[i] == '.') {
        std::size_t fracEnd = SkipDigits(s, i + 1);
        fracDigits = fracEnd > i + 1;
        i = fracEnd;
    }
    if (!intDigits && !fracDigits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expEnd = SkipDigits(s, i);
        if (expEnd == i) return false;
        i = expEnd;
    }
    return i == s.size();
}

// For a number of valid form that the float reader found out of range: whether it is too
// large (rather than too small). Compares the position of its first non-zero digit, shifted
// by the exponent, with the decimal point.
bool IsHuge(std::string_view s) {
    long long position = 0;  // decimal exponent of the first significant digit, plus one
    bool seenSignificant = false, afterPoint = false;
    std::size_t i = 0;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        char c = s[i];
        if (c == '.') {
            afterPoint = true;
        } else if (IsDigit(c)) {
            if (!seenSignificant && c != '0') seenSignificant = true;
            if (seenSignificant && !afterPoint) ++position;
            if (!seenSignificant && afterPoint) --position;
        }
    }
    long long exponent = 0;
    if (i < s.size()) {
        ++i;
        bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        for (; i < s.size(); ++i) {
            exponent = exponent * 10 + (s[i] - '0');
            if (exponent > 1'000'000'000) break;  // far beyond any float either way
        }
        if (negative) exponent = -exponent;
    }
    return position + exponent > 0;
}

}  // namespace

std::optional<float> ReadFactor(std::string_view token) {
    if (!HasNumberForm(token)) return std::nullopt;
    bool negative = token.front() == '-';
    std::string_view digits = token;
    if (token.front() == '+' || token.front() == '-') digits.remove_prefix(1);

    float value = 0.0f;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        value = IsHuge(digits) ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace orvane
