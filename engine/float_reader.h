#pragma once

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

}  // namespace orvane
