/*
 * Reads a decimal text into significant digits and a power of ten without rounding. One pass over
 * the mantissa counts digits and holds zeros back until a later digit proves them significant; the
 * exponent is then corrected for the zeros left over and for the places after the point.
 */
#include "engine/exact_number.h"

#include "engine/ascii.h"

namespace orvane {
namespace {

constexpr std::int64_t ExponentLimit = 1'000'000'000'000'000;

std::int64_t ReadExponent(std::string_view digits, bool negative) {
    std::int64_t exponent = 0;
    for (char c : digits) {
        exponent = exponent * 10 + (c - '0');
        // Tested at each digit, so the running value stays below 10^16 and cannot overflow.
        if (exponent >= ExponentLimit) {
            exponent = ExponentLimit;
            break;
        }
    }
    return negative ? -exponent : exponent;
}

}  // namespace

ExactNumber ReadExactNumber(std::string_view text) {
    ExactNumber number;
    number.text = text;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';

    // Walks the mantissa's digits; zeros wait until a later non-zero digit shows they count.
    std::int64_t placesAfterPoint = 0, pendingZeros = 0;
    bool afterPoint = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        char c = text[i];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (afterPoint) ++placesAfterPoint;
        if (c == '0') {
            if (number.digitCount > 0) ++pendingZeros;
            continue;
        }
        for (; pendingZeros > 0; --pendingZeros) {
            // Past 19 digits only the count goes on; the significand stops and is no longer valid.
            if (++number.digitCount <= ExactNumber::ShortDigits) number.significand *= 10;
        }
        if (++number.digitCount <= ExactNumber::ShortDigits) number.significand = number.significand * 10 + (c - '0');
    }
    // Zero keeps its sign and exponent 0, whatever exponent was written.
    if (number.IsZero()) return number;

    std::int64_t written = 0;
    if (i < text.size()) {
        std::string_view exponentText = text.substr(i + 1);
        bool negative = !exponentText.empty() && exponentText.front() == '-';
        if (!exponentText.empty() && (exponentText.front() == '+' || negative)) exponentText.remove_prefix(1);
        written = ReadExponent(exponentText, negative);
    }
    // Trailing zeros of the mantissa scale the significant digits; places after the point shrink them.
    number.exponent = written + pendingZeros - placesAfterPoint;
    // "-120.50" gives significand 1205 with one pending zero and two places, so the exponent is 0
    // + 1 - 2 = -1.
    return number;
}

}  // namespace orvane
