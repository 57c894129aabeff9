#pragma once

#include <array>
#include <cstddef>

// The fifteen settings in the order of the restore and the save, each with a stored text that is
// none of the designed or default values. The first twelve are of the section SETUP, the last
// three of STATE.
struct StoredSetting {
    const char* name;
    const char* text;
};
inline constexpr std::size_t SetupSettingCount = 12;
inline constexpr std::array<StoredSetting, 15> StoredSettings{{
    {"FORM_HEIGHT", "300"},
    {"FORM_WIDTH", "400"},
    {"FORM_LEFT", "10"},
    {"FORM_TOP", "20"},
    {"COM_FONT_NAME", "Courier"},
    {"COM_FONT_COLOR", "255"},
    {"COM_FONT_SIZE", "12"},
    {"COM_BGCOLOR", "65280"},
    {"OUT_FONT_NAME", "Arial"},
    {"OUT_FONT_COLOR", "-2147483640"},
    {"OUT_FONT_SIZE", "14"},
    {"OUT_BGCOLOR", "-2147483643"},
    {"HOLD", "1"},
    {"UNIT1", "ft"},
    {"UNIT2", "m"},
}};
