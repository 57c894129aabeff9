#include "engine/conversion.h"

#include <cmath>
#include <limits>

#include "engine/errors.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "Orvane's conversion arithmetic rounds quotients to a 64-bit significand and needs an "
              "80-bit long double (x86 or x86-64 with GCC or Clang).");

namespace orvane {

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
