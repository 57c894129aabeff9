#pragma once

#include "engine/exact_number.h"
#include "engine/number_format.h"
#include "engine/units.h"

namespace orvane {

// A typed value or a factor: the 32-bit float it rounds to, which decides whether it counts as
// zero, infinite or a base unit, and the exact value of its text, which a conversion computes with.
struct Number {
    float rounded = 0.0f;
    ExactNumber exact;
};

inline Number FactorOf(const units& unit) {
    return {unit.factor, unit.exactFactor};
}

// value x from / to, as every conversion computes it. When all three are finite and non-zero
// (as floats), the quotient is exact and rounded only to the 18 significant digits the number
// format prints; overflow is raised where it rounds to no finite 32-bit float. Otherwise the
// floats decide: a zero or an infinity gives 0 or INF, or one of the errors below.
// Throws FloatError for a division by zero (a zero to-factor with a non-zero product, an
// infinite one included), an invalid operation (0/0, 0 x infinity, infinity/infinity) and
// overflow. Underflow passes silently.
DecimalValue Convert(const Number& value, const Number& from, const Number& to);

// The same in 32-bit floats: the product exactly, the quotient rounded to a 64-bit significand,
// then rounded to a 32-bit float (ties to even).
float Convert(float value, float fromFactor, float toFactor);

// A value as a conversion line echoes it: its exact value, or zero when its float is zero.
DecimalValue ExactValue(const Number& value);

}  // namespace orvane
