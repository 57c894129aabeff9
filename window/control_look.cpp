/*
 * Builds the starting looks of a control and of the font dialog, and turns pixel heights into the
 * whole points they need.
 */
#include "window/control_look.h"

#include <algorithm>
#include <cmath>

#include "window/window_texts.h"

namespace orvane {

ControlLook DesignedLook() {
    ControlLook look;
    look.font.name = std::string(designed::FontName);
    look.font.points = designed::FontSize;
    return look;
}

int PointsForPixels(int pixels, double dpi) {
    constexpr double PointsPerInch = 72.0;
    // 12 pixels at 96 dpi give 12 * 72 / 96 = 9 points; a negative height counts by its size.
    return std::max(1, static_cast<int>(std::lround(std::abs(pixels) * PointsPerInch / dpi)));
}

FontChoice InitialFontChoice(double dpi) {
    FontChoice choice;
    choice.font.name = std::string(window_text::DialogFontFamily);
    choice.font.points = PointsForPixels(window_text::DialogFontPixels, dpi);
    choice.font.charset = FontDescription::ShiftJisCharset;
    choice.color = color::clWindowText;
    return choice;
}

}  // namespace orvane
