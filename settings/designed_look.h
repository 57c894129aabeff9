#pragma once

// The main window as designed: its outer size and the look of the command line and of the
// transcript. The window is built with these, the settings fall back to them for a value that
// is not stored, and Setup > Default goes back to them.

#include <cstdint>
#include <string_view>

#include "settings/color_value.h"

namespace orvane::designed {

inline constexpr int FormWidth = 344;
inline constexpr int FormHeight = 266;
inline constexpr std::string_view FontName = "Verdana";
inline constexpr int FontSize = 10;  // points
inline constexpr std::int32_t FontColor = color::clWhite;
inline constexpr std::int32_t BackgroundColor = color::clBlack;

}  // namespace orvane::designed
