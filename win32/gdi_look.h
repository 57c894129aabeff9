#pragma once

// The GDI font and brush that a control draws its look (window/control_look.h) with, at the
// window's resolution: the command line and the transcript each have one, made again when the
// look or the resolution changes.

#include <windows.h>

#include <cstdint>

#include "window/control_look.h"

namespace orvane::win32 {

// A colour value as the settings keep it (settings/color_value.h) as a colour to draw with: a
// system colour reference takes the desktop's colour of that index.
COLORREF ColorRefOf(std::int32_t value);

// The font of a description at `dpi`, its height in pixels; and back, the height in whole points.
LOGFONTW LogFontOf(const FontDescription& font, int dpi);
FontDescription DescriptionOf(const LOGFONTW& font, int dpi);

class GdiLook {
public:
    GdiLook(const ControlLook& look, int dpi);
    ~GdiLook();
    GdiLook(const GdiLook&) = delete;
    GdiLook& operator=(const GdiLook&) = delete;

    void Set(const ControlLook& look, int dpi);

    HFONT font() const { return font_; }
    HBRUSH brush() const { return brush_; }
    COLORREF textColor() const { return text_; }
    COLORREF backColor() const { return back_; }

private:
    void Free();

    HFONT font_ = nullptr;
    HBRUSH brush_ = nullptr;
    COLORREF text_ = 0, back_ = 0;
};

}  // namespace orvane::win32
