#pragma once

#include <string>
#include <vector>

namespace orvane::testing_support {

// The start-up banner as the transcript holds it: seven lines, the second and the last one space.
inline const std::vector<std::string> Banner{"Orvane ver 1.7a",
                                             " ",
                                             "## command format ##",
                                             "[value]_[unit1]_(to_)[unit2]",
                                             "[command](_option)",
                                             "-----------------------------",
                                             " "};

}  // namespace orvane::testing_support
