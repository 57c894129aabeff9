#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvane {

// The exact value of a decimal text: (-1)^negative x significand x 10^exponent, where the
// significand is the text's significant digits (no leading or trailing zeros). Factors and
// typed values keep one beside their 32-bit float, so that conversions use what was written,
// not its nearest float.
struct ExactNumber {
    std::string_view text;          // the number as written; the digits are read from it again when long
    std::uint64_t significand = 0;  // valid when the number IsShort()
    std::int64_t exponent = 0;      // of the last significant digit
    std::size_t digitCount = 0;     // significant digits; 0 for zero
    bool negative = false;

    static constexpr std::size_t ShortDigits = 19;  // 10^19 - 1 < 2^64
    bool IsZero() const { return digitCount == 0; }
    bool IsShort() const { return digitCount <= ShortDigits; }
};

// Reads a text of the unit file's number form (an optional sign; digits with an optional full
// stop and further digits, or a full stop and digits; optionally e or E, an optional sign and
// digits), which the caller has checked. Typed values ("-12.5") are of that form too. The text
// must outlive the result. An exponent beyond 10^15 either way is taken as 10^15: such a number
// is zero or infinite as a float whatever its digits, and its exact value then plays no part.
ExactNumber ReadExactNumber(std::string_view text);

}  // namespace orvane
