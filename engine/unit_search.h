#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/unit_table.h"

namespace orvane {

// The units whose name contains `text`, compared without regard to the case of ASCII letters,
// and all units of the categories whose name contains it. Two lines for each category with a
// match, in table order: "## " + category + " ##", then the names in table order joined by ", ".
// Empty when nothing matches.
std::vector<std::string> FindUnits(const UnitTable& table, std::string_view text);

}  // namespace orvane
