#pragma once

#include <limits>

// Typed values are read, and quotients rounded, with a 64-bit significand before they become
// 32-bit floats; long double gives it on x86 and x86-64 with GCC and Clang. Where long double is
// narrower (MSVC, ARM) the double rounding would differ, so the engine refuses to build there.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Orvane needs an 80-bit long double (x86 or x86-64 with GCC or Clang) for its "
              "64-bit-significand arithmetic.");
