#pragma once

// Colour values as the settings store them: 32-bit numbers in the form 0x00BBGGRR for a plain
// colour, or, with the top byte 0x80, a reference to a system colour by its index in the low
// byte (0x80000008, stored as -2147483640, is the window-text colour). A system colour follows
// the desktop's palette, so the value is kept as it is; the window turns it into a colour to
// paint with (console/qt_color.h).

#include <cstdint>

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

}  // namespace orvane
