/*
 * Turns a number into the text of a conversion line in two stages. DecimalOf, or
 * RoundToDecimalValue for digits already worked out, reduces it to a DecimalValue; FormatValue
 * then chooses plain or scientific text by the exponent. Both forms round a second time, on the
 * digit characters, so binary floating point plays no part there.
 */
#include "engine/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace orvane {
namespace {

constexpr int SignificantDigits = DecimalValue::SignificantDigits;
constexpr int ScientificDigits = 15;
constexpr int Decimals = 4;

// Adds one to a string of decimal digits; returns true when it carried out of the first digit.
bool Increment(char* digits, int count) {
    for (int i = count - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

std::string Scientific(DecimalValue d, bool negative, std::string_view separator) {
    int exponent = d.exponent;
    // The 16th digit alone decides, half going up. Sixteen nines at exponent 18 carry out and
    // leave fifteen zeros, so the new leading 1 gives 1E19.
    if (d.digits[ScientificDigits] >= '5' && Increment(d.digits.data(), ScientificDigits)) {
        d.digits[0] = '1';
        ++exponent;
    }
    // Trailing zeros go, and the separator too when one digit is left: 10^18 gives 1E18.
    int last = ScientificDigits - 1;
    while (last > 0 && d.digits[static_cast<std::size_t>(last)] == '0') --last;
    std::string text = negative ? "-" : "";
    text += d.digits[0];
    if (last > 0) {
        text += separator;
        text.append(d.digits.data() + 1, static_cast<std::size_t>(last));
    }
    return text + "E" + std::to_string(exponent);
}

std::string Fixed(const DecimalValue& d, bool negative, std::string_view separator) {
    // Digits of the magnitude times 10^4, from the units of the highest place down.
    auto digitAt = [&d](int power) {  // digit at place 10^power
        int index = d.exponent - power;
        return index >= 0 && index < SignificantDigits ? d.digits[static_cast<std::size_t>(index)] : '0';
    };
    std::string scaled;
    // Starting no lower than the units gives at least five digits, so an integer part can be cut
    // off: 0.05 gives 00500. 9.99996 gives 99999, which the next step carries to 100000, shown as
    // 10.0000.
    for (int power = std::max(d.exponent, 0); power >= -Decimals; --power) scaled += digitAt(power);
    if (digitAt(-Decimals - 1) >= '5' && Increment(scaled.data(), static_cast<int>(scaled.size())))
        scaled.insert(scaled.begin(), '1');

    std::size_t integerDigits = scaled.size() - Decimals;
    std::size_t firstSignificant = scaled.find_first_not_of('0');
    // Returns before the sign is used, so -0.00001 prints without a minus.
    if (firstSignificant == std::string::npos) return "0" + std::string(separator) + "0000";
    std::size_t integerStart = std::min(firstSignificant, integerDigits - 1);  // keep one "0"
    std::string text = negative ? "-" : "";
    text.append(scaled, integerStart, integerDigits - integerStart);
    text += separator;
    text.append(scaled, integerDigits, Decimals);
    return text;
}

}  // namespace

DecimalValue DecimalOf(float value) {
    DecimalValue decimal;
    decimal.negative = std::signbit(value);
    if (std::isinf(value)) decimal.kind = DecimalValue::Kind::Infinite;
    if (std::isinf(value) || value == 0) return decimal;

    char buffer[64];
    // Widening a float to double is exact, so to_chars rounds the true value, once.
    double magnitude = std::fabs(static_cast<double>(value));
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, SignificantDigits - 1);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));  // d.ddd...e+XX
    decimal.kind = DecimalValue::Kind::Finite;
    decimal.digits[0] = text[0];
    for (int i = 1; i < SignificantDigits; ++i)
        decimal.digits[static_cast<std::size_t>(i)] = text[static_cast<std::size_t>(i) + 1];
    *result.ptr = '\0';
    // atoi needs the terminator just written, as to_chars adds none.
    decimal.exponent = std::atoi(buffer + text.find('e') + 1);
    return decimal;
}

DecimalValue RoundToDecimalValue(std::string_view digits, bool more, int exponent, bool negative) {
    DecimalValue decimal;
    decimal.kind = DecimalValue::Kind::Finite;
    decimal.negative = negative;
    decimal.exponent = exponent;
    std::copy_n(digits.begin(), SignificantDigits, decimal.digits.begin());
    char next = digits[SignificantDigits];
    bool rest = more || digits.find_first_not_of('0', SignificantDigits + 1) != std::string_view::npos;
    bool odd = (decimal.digits.back() - '0') % 2 == 1;
    // A tie goes to the even digit: with only zeros after the 5, a last digit of 2 stays and 3
    // becomes 4; a non-zero rest lifts both.
    if (next > '5' || (next == '5' && (rest || odd))) {
        if (Increment(decimal.digits.data(), SignificantDigits)) {
            decimal.digits[0] = '1';
            ++decimal.exponent;
        }
    }
    return decimal;
}

std::string FormatValue(const DecimalValue& value, std::string_view decimalSeparator) {
    switch (value.kind) {
        case DecimalValue::Kind::Infinite:
            return "INF";
        case DecimalValue::Kind::Zero:
            return "0" + std::string(decimalSeparator) + "0000";
        case DecimalValue::Kind::Finite:
            break;
    }
    // At exponent 17 the 18 digits still reach the units place; beyond it Fixed would pad integer
    // places with zeros that are not known digits.
    if (value.exponent >= SignificantDigits) return Scientific(value, value.negative, decimalSeparator);
    return Fixed(value, value.negative, decimalSeparator);
}

}  // namespace orvane
