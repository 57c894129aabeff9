#pragma once

#include <string_view>

#include "engine/exact_number.h"

namespace orvane {

// One record of the unit table: a unit, the kind of quantity it measures, and its size in the
// base unit of that category. The texts refer into the table's own storage, so a record and
// its texts stay valid, at the same address, for the life of the table that holds it.
struct units {
    std::string_view category;  // at most 31 bytes
    std::string_view name;      // at most 31 bytes
    float factor = 0.0f;        // exactly 1 makes a base unit
    ExactNumber exactFactor;    // the factor as written, which conversions compute with
};

}  // namespace orvane
