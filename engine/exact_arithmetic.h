#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/exact_number.h"

namespace orvane {

// The leading decimal digits of a positive number, exactly.
struct LeadingDigits {
    std::string digits;     // as many as asked for, the first not '0'
    std::int64_t exponent;  // the power of ten of the first digit
    bool more;              // non-zero digits follow those given
};

// The first `count` significant digits of |a x b / c|, none of the three zero. Numbers of up to
// 19 significant digits are worked in 128-bit integers; longer ones in big integers.
LeadingDigits ProductQuotientDigits(const ExactNumber& a, const ExactNumber& b, const ExactNumber& c,
                                    std::size_t count);

// Whether |a x b / c| rounded to the nearest 32-bit float (ties to even) overflows: whether it is
// at least the largest float plus half its last place, 2^128 - 2^103.
bool OverflowsFloat(const ExactNumber& a, const ExactNumber& b, const ExactNumber& c);

}  // namespace orvane
