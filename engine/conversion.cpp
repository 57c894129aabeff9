#include "engine/conversion.h"

#include <cmath>

#include "engine/errors.h"
#include "engine/exact_arithmetic.h"
#include "engine/extended_precision.h"

namespace orvane {
namespace {

// One more than the number format keeps, to round them to nearest, ties to even.
constexpr std::size_t DigitsToRound = DecimalValue::SignificantDigits + 1;

bool IsFiniteNonZero(float x) {
    return std::isfinite(x) && x != 0.0f;
}

constexpr ExactNumber One{"1", 1, 0, 1, false};

DecimalValue Rounded(const LeadingDigits& digits, bool negative) {
    return RoundToDecimalValue(digits.digits, digits.more, static_cast<int>(digits.exponent), negative);
}

}  // namespace

DecimalValue Convert(const Number& value, const Number& from, const Number& to) {
    if (!IsFiniteNonZero(value.rounded) || !IsFiniteNonZero(from.rounded) || !IsFiniteNonZero(to.rounded))
        return DecimalOf(Convert(value.rounded, from.rounded, to.rounded));

    LeadingDigits digits = ProductQuotientDigits(value.exact, from.exact, to.exact, DigitsToRound);
    // 2^128 - 2^103 has its first digit at 10^38; only there does the test need more digits.
    if (digits.exponent >= 38 && OverflowsFloat(value.exact, from.exact, to.exact))
        throw FloatError(FloatError::Kind::Overflow);
    bool negative = (value.exact.negative != from.exact.negative) != to.exact.negative;
    return Rounded(digits, negative);
}

DecimalValue ExactValue(const Number& value) {
    if (value.rounded == 0.0f) return DecimalValue{};
    return Rounded(ProductQuotientDigits(value.exact, One, One, DigitsToRound), value.exact.negative);
}

float Convert(float value, float fromFactor, float toFactor) {
    // Two 24-bit significands multiply exactly within the 53 bits of a double.
    double product = static_cast<double>(value) * static_cast<double>(fromFactor);
    if (std::isnan(product)) throw FloatError(FloatError::Kind::InvalidOperation);  // 0 x infinity
    if (toFactor == 0.0f) {
        if (product == 0.0) throw FloatError(FloatError::Kind::InvalidOperation);
        throw FloatError(FloatError::Kind::DivisionByZero);
    }
    if (std::isinf(product) && std::isinf(toFactor)) throw FloatError(FloatError::Kind::InvalidOperation);

    long double quotient = static_cast<long double>(product) / static_cast<long double>(toFactor);
    float result = static_cast<float>(quotient);
    if (std::isinf(result) && !std::isinf(quotient)) throw FloatError(FloatError::Kind::Overflow);
    return result;
}

}  // namespace orvane
