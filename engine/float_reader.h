#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane {

// The float reader behind typed values. Accepts optional leading spaces, an optional "+" or
// "-", decimal digits, optionally a full stop and further digits, and optional trailing spaces;
// nothing else (no hexadecimal form, no sign after the full stop).
//
// The number is rounded to a 64-bit significand (to nearest, ties to even) and that to the
// nearest 32-bit float, both in integer arithmetic, so every platform reads alike whatever its
// long double or floating-point unit does. A number too small for a float is zero or a subnormal
// float, never a refusal; one beyond the float range is an infinity of its sign.
//
// Returns nothing for a text of any other form.
std::optional<float> ReadFloat(std::string_view text);

// A number rounded to a 64-bit significand: significand x 2^exponent, the top bit set.
struct Extended {
    std::uint64_t significand;
    int exponent;
};

// The two ways the reader rounds the digits of a non-zero number (whole.fraction) to a 64-bit
// significand. The short way, in at most two 64-bit words, takes numbers of up to 19 significant
// digits and up to 27 places of power of ten either way, and returns nothing for others. The
// exact way takes every number within the float range, and returns nothing for zero and for
// numbers far outside that range.
std::optional<Extended> RoundShortNumber(std::string_view whole, std::string_view fraction);
std::optional<Extended> RoundNumberExactly(std::string_view whole, std::string_view fraction);

}  // namespace orvane
