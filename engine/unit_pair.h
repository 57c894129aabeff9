#pragma once

#include <string>

#include "engine/messages.h"

namespace orvane {

// A unit pair by name, as a front-end shows it and the settings keep it: the names of the
// from-unit and the to-unit, both "TBD" while no complete pair is in use. Names, not records:
// they stay valid after the unit table is released.
struct UnitPair {
    std::string from{text::NoUnit};
    std::string to{text::NoUnit};
    // Whether the names are those of a pair of units of the table, installed by a command or the
    // restore. Names alone cannot tell: a table may name a unit "TBD".
    bool installed = false;

    friend bool operator==(const UnitPair&, const UnitPair&) = default;
};

}  // namespace orvane
