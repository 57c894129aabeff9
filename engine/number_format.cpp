#include "engine/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace orvane {
namespace {

constexpr int SignificantDigits = 18;
constexpr int ScientificDigits = 15;
constexpr int Decimals = 4;

// A magnitude rounded to 18 significant digits: value = 0.d1d2...d18 * 10^(exponent + 1).
struct Decimal {
    char digits[SignificantDigits];
    int exponent;  // decimal exponent of the first digit
};

Decimal ToDecimal(double magnitude) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                SignificantDigits - 1);
    *result.ptr = '\0';
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));  // d.ddd...e+XX
    Decimal decimal{};
    decimal.digits[0] = text[0];
    for (int i = 1; i < SignificantDigits; ++i) decimal.digits[i] = text[static_cast<std::size_t>(i) + 1];
    decimal.exponent = std::atoi(text.data() + text.find('e') + 1);
    return decimal;
}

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

std::string Scientific(Decimal d, bool negative, std::string_view separator) {
    int exponent = d.exponent;
    if (d.digits[ScientificDigits] >= '5' && Increment(d.digits, ScientificDigits)) {
        d.digits[0] = '1';
        ++exponent;
    }
    int last = ScientificDigits - 1;
    while (last > 0 && d.digits[last] == '0') --last;
    std::string text = negative ? "-" : "";
    text += d.digits[0];
    if (last > 0) {
        text += separator;
        text.append(d.digits + 1, static_cast<std::size_t>(last));
    }
    return text + "E" + std::to_string(exponent);
}

std::string Fixed(const Decimal& d, bool negative, std::string_view separator) {
    // Digits of the magnitude times 10^4, from the units of the highest place down.
    auto digitAt = [&d](int power) {  // digit at place 10^power
        int index = d.exponent - power;
        return index >= 0 && index < SignificantDigits ? d.digits[index] : '0';
    };
    std::string scaled;
    for (int power = std::max(d.exponent, 0); power >= -Decimals; --power) scaled += digitAt(power);
    if (digitAt(-Decimals - 1) >= '5' && Increment(scaled.data(), static_cast<int>(scaled.size())))
        scaled.insert(scaled.begin(), '1');

    std::size_t integerDigits = scaled.size() - Decimals;
    std::size_t firstSignificant = scaled.find_first_not_of('0');
    if (firstSignificant == std::string::npos) return "0" + std::string(separator) + "0000";
    std::size_t integerStart = std::min(firstSignificant, integerDigits - 1);  // keep one "0" 
    std::string text = negative ? "-" : "";
    text.append(scaled, integerStart, integerDigits - integerStart);
    text += separator;
    text.append(scaled, integerDigits, Decimals);
    return text;
}

}  // namespace

std::string FormatValue(float value, std::string_view decimalSeparator) {
    if (std::isinf(value)) return "INF";
    if (std::isnan(value)) return "NAN";
    bool negative = std::signbit(value);
    double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude == 0) return "0" + std::string(decimalSeparator) + "0000";
    Decimal decimal = ToDecimal(magnitude);
    if (decimal.exponent >= SignificantDigits) return Scientific(decimal, negative, decimalSeparator);
    return Fixed(decimal, negative, decimalSeparator);
}

}  // namespace orvane
