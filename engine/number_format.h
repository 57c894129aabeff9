#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Formats a value the way every conversion line prints it (the pattern "0.0000"): the exact
// value rounded to 18 significant digits, then four decimals rounded half away from zero;
// from 10^18 up scientific notation with at most 15 significant digits ("1.84467440737096E19");
// "INF" for an infinity; never "-0.0000". `decimalSeparator` is the user's locale's.
std::string FormatValue(float value, std::string_view decimalSeparator = ".");

}  // namespace orvane
