#include "engine/conversion.h"

#include <cmath>

#include "engine/errors.h"
#include "engine/extended_precision.h"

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
