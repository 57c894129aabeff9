#pragma once

// The window's plain font descriptions (window/control_look.h) as the QFonts that draw them.

#include <QFont>
#include <cstdint>

#include "window/control_look.h"

namespace orvane {

// A font as the Qt font dialog offers and returns it: a QFont and its colour value.
struct QtFontChoice {
    QFont font;
    std::int32_t color = color::clWindowText;
};

// A font whose name is not installed keeps its name: Qt draws it with a substitute.
QFont ToQFont(const FontDescription& font);
// The character set, which QFont does not know, is the designed one.
FontDescription FromQFont(const QFont& font);

QtFontChoice ToQtFontChoice(const FontChoice& choice);
FontChoice FromQtFontChoice(const QtFontChoice& choice);

}  // namespace orvane
