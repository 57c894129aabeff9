#pragma once

namespace orvane {

// value x fromFactor / toFactor, as every conversion computes it: the product exactly, the
// quotient rounded to a 64-bit significand, then rounded to a 32-bit float (ties to even).
// Throws FloatError for a division by zero (a zero to-factor with a non-zero product, an
// infinite one included), an invalid operation (0/0, 0 x infinity, infinity/infinity) and a
// result beyond the largest 32-bit float. Underflow passes silently.
float Convert(float value, float fromFactor, float toFactor);

}  // namespace orvane
