#pragma once

// Fixed texts and names of the window program, in one place. The engine's texts are in
// engine/messages.h.

#include <string_view>

namespace orvane::window_text {

// The application title: the taskbar entry and the title of every error box.
inline constexpr std::string_view Title = "Orvane";
inline constexpr std::string_view HelpFile = "Orvane.hlp";
inline constexpr std::string_view UnitFile = "unit.dat";
inline constexpr std::string_view SaveFilter = "Text file (*txt)";
// The font of the command display and the transcript as designed.
inline constexpr std::string_view FontFamily = "Verdana";
inline constexpr int FontPoints = 10;

}  // namespace orvane::window_text
