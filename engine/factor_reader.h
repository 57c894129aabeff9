#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// Reads the factor token of a unit file record. The whole token must be a decimal number:
// an optional sign; digits with an optional full stop and further digits, or a full stop and
// digits; then optionally e or E, an optional sign and digits. The value is rounded once to
// the nearest 32-bit float: beyond the float range an infinity of its sign, tiny values
// subnormal or zero. Returns nothing for a token of any other form ("1000x", "inf", "0x10").
std::optional<float> ReadFactor(std::string_view token);

}  // namespace orvane
