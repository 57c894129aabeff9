#pragma once

// The look of the command line and of the transcript as the window keeps it: a font described
// in plain terms and two colours. The settings, the menu's dialogs and Setup > Default all
// change these; each window draws them with its own fonts and brushes.

#include <cstdint>
#include <string>

#include "settings/color_value.h"
#include "settings/designed_look.h"

namespace orvane {

// A font as the window keeps it. The name is UTF-8; sizes are whole points.
struct FontDescription {
    static constexpr int Regular = 400, Bold = 700;  // weights, as Windows and CSS count them
    // The character sets of Windows fonts that the window names; a toolkit without them
    // ignores the set.
    static constexpr int AnsiCharset = 0, ShiftJisCharset = 128;

    std::string name;
    int points = 0;
    int weight = Regular;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = AnsiCharset;

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// A control's look: its font, the font's colour and the background colour, colours as the
// settings keep them (settings/color_value.h), so that a system colour stays a reference to
// the desktop's palette.
struct ControlLook {
    FontDescription font;
    std::int32_t fontColor = designed::FontColor;
    std::int32_t backgroundColor = designed::BackgroundColor;

    friend bool operator==(const ControlLook&, const ControlLook&) = default;
};

// A font as the font dialog offers and returns it: the font and its colour.
struct FontChoice {
    FontDescription font;
    std::int32_t color = color::clWindowText;

    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

// The designed look: Verdana 10 points, regular, white on black.
ControlLook DesignedLook();

// Whole points for a height in pixels at `dpi`, the nearest, at least 1.
int PointsForPixels(int pixels, double dpi);

// What the font dialog offers before anything was accepted in it: the dialogs' own Japanese
// Gothic, 12 pixels high at `dpi`, Shift-JIS, regular, in the window-text colour. The name is
// kept even where no font of that name is installed; a window draws it with a stand-in.
FontChoice InitialFontChoice(double dpi);

}  // namespace orvane
