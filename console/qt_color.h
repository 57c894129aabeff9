#pragma once

// The colours that the settings' 32-bit colour values (settings/color_value.h) paint with, and
// the value of a colour chosen in a dialog.

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <optional>

namespace orvane {

// The palette role that stands for a system colour index, or nothing for an index that has none.
std::optional<QPalette::ColorRole> SystemColorRole(int index);

// The colour a value paints with. A system colour without a palette role paints black, as the
// system does for an index it does not know.
QColor ToQColor(std::int32_t value, const QPalette& palette);

// The plain colour value of a colour, as chosen in a colour or font dialog.
std::int32_t FromQColor(const QColor& colour);

}  // namespace orvane
