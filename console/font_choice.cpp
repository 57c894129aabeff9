/*
 * Turns pixel heights into whole points, for the font dialog's first offer too.
 */
#include "console/font_choice.h"

#include <algorithm>
#include <cmath>

#include "console/text_bytes.h"
#include "console/window_texts.h"

namespace orvane {

int PointsForPixels(int pixels, double dpi) {
    constexpr double PointsPerInch = 72.0;
    // At 96 dpi, 12 pixels make 9 points; Qt refuses sizes below 1, hence the floor.
    return std::max(1, int(std::lround(pixels * PointsPerInch / dpi)));
}

FontChoice InitialFontChoice(double dpi) {
    QFont font(FromUtf8(window_text::DialogFontFamily));
    font.setPointSize(PointsForPixels(window_text::DialogFontPixels, dpi));
    return {font, color::clWindowText};
}

}  // namespace orvane
