#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvane {

// A number as the number format takes it: zero, an infinity, or a magnitude rounded to 18
// significant digits (to nearest, ties to even), with its sign.
struct DecimalValue {
    static constexpr int SignificantDigits = 18;
    enum class Kind { Zero, Finite, Infinite };

    Kind kind = Kind::Zero;
    bool negative = false;
    std::array<char, SignificantDigits> digits{};  // Finite: d1 d2 ... d18, d1 not '0'
    int exponent = 0;                              // Finite: the power of ten of d1
};

// The exact value of a float, rounded to 18 significant digits.
DecimalValue DecimalOf(float value);
// A magnitude given by its leading significant digits (at least 19 of them, the first not '0',
// the first of the power of ten `exponent`) and whether non-zero digits follow them, rounded to
// 18 significant digits, to nearest, ties to even.
DecimalValue RoundToDecimalValue(std::string_view digits, bool more, int exponent, bool negative);

// Formats a value the way every conversion line prints it (the pattern "0.0000"): the value's
// 18 significant digits rounded to four decimals, half away from zero; from 10^18 up scientific
// notation with at most 15 significant digits ("1.84467440737096E19"); "INF" for an infinity;
// never "-0.0000". `decimalSeparator` is the user's locale's.
std::string FormatValue(const DecimalValue& value, std::string_view decimalSeparator = ".");
inline std::string FormatValue(float value, std::string_view decimalSeparator = ".") {
    return FormatValue(DecimalOf(value), decimalSeparator);
}

}  // namespace orvane
