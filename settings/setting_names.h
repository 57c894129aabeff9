#pragma once

// The fifteen settings: their sections, names and defaults. The names are those of the
// stored values and must not change, or users lose their settings.

#include <string_view>

#include "engine/unit_pair.h"

namespace orvane::setting {

inline constexpr std::string_view SETUP = "SETUP";
inline constexpr std::string_view STATE = "STATE";

inline constexpr std::string_view FORM_HEIGHT = "FORM_HEIGHT";
inline constexpr std::string_view FORM_WIDTH = "FORM_WIDTH";
inline constexpr std::string_view FORM_LEFT = "FORM_LEFT";
inline constexpr std::string_view FORM_TOP = "FORM_TOP";

inline constexpr std::string_view COM_FONT_NAME = "COM_FONT_NAME";
inline constexpr std::string_view COM_FONT_COLOR = "COM_FONT_COLOR";
inline constexpr std::string_view COM_FONT_SIZE = "COM_FONT_SIZE";
inline constexpr std::string_view COM_BGCOLOR = "COM_BGCOLOR";

inline constexpr std::string_view OUT_FONT_NAME = "OUT_FONT_NAME";
inline constexpr std::string_view OUT_FONT_COLOR = "OUT_FONT_COLOR";
inline constexpr std::string_view OUT_FONT_SIZE = "OUT_FONT_SIZE";
inline constexpr std::string_view OUT_BGCOLOR = "OUT_BGCOLOR";

inline constexpr std::string_view HOLD = "HOLD";
inline constexpr std::string_view UNIT1 = "UNIT1";
inline constexpr std::string_view UNIT2 = "UNIT2";

// Defaults beyond the designed look (settings/designed_look.h): a position of 0, 0 asks for a
// centred window, hold mode is off and no unit pair is held.
inline constexpr int DefaultFormLeft = 0;
inline constexpr int DefaultFormTop = 0;
inline constexpr bool DefaultHold = false;
inline constexpr std::string_view DefaultUnit = text::NoUnit;

}  // namespace orvane::setting
