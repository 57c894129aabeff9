#pragma once

// Colour values as the settings store them: 32-bit numbers in the form 0x00BBGGRR for a plain
// colour, or, with the top byte 0x80, a reference to a system colour by its index in the low
// byte (0x80000008, stored as -2147483640, is the window-text colour). A system colour follows
// the desktop's palette, so the value is kept as it is and turned into a QColor only to paint.

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <optional>

namespace orvane {
namespace color {

inline constexpr std::int32_t SystemColorFlag = static_cast<std::int32_t>(0x80000000u);

inline constexpr std::int32_t clBlack = 0x00000000;
inline constexpr std::int32_t clWhite = 0x00FFFFFF;
inline constexpr std::int32_t clWindow = SystemColorFlag | 5;
inline constexpr std::int32_t clWindowText = SystemColorFlag | 8;
inline constexpr std::int32_t clBtnFace = SystemColorFlag | 15;

}  // namespace color

// Whether the value names a system colour rather than giving one.
constexpr bool IsSystemColor(std::int32_t value) {
    return value < 0;
}

// The palette role that stands for a system colour index, or nothing for an index that has none.
std::optional<QPalette::ColorRole> SystemColorRole(int index);

// The colour a value paints with. A system colour without a palette role paints black, as the
// system does for an index it does not know.
QColor ToQColor(std::int32_t value, const QPalette& palette);

// The plain colour value of a colour, as chosen in a colour or font dialog.
std::int32_t FromQColor(const QColor& colour);

}  // namespace orvane
