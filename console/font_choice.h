#pragma once

#include <QFont>
#include <cstdint>

#include "settings/color_value.h"

namespace orvane {

// A font as the font dialog offers and returns it: the font itself and its colour, a 32-bit
// colour value, so that the window-text colour stays a reference to the desktop's palette.
struct FontChoice {
    QFont font;
    std::int32_t color = color::clWindowText;
};

// Font sizes are whole points; a height in pixels becomes the nearest whole point at `dpi`.
int PointsForPixels(int pixels, double dpi);

// What the font dialog offers before anything was accepted in it: the dialogs' own Japanese
// Gothic, 12 pixels high at `dpi`, regular, in the window-text colour. The name is kept even
// where no font of that name is installed; Qt then draws with a substitute.
FontChoice InitialFontChoice(double dpi);

}  // namespace orvane
