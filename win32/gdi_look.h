#pragma once

// The look of the command line and of the transcript: a font (name, whole points, style and
// character set), its colour and the background colour, as the settings and the dialogs deal
// in them. ControlLook keeps them and makes the GDI font and brush that the control draws
// with, at the window's resolution.

#include <windows.h>

#include <cstdint>
#include <string>

namespace orvane::win32 {

// A colour value as the settings keep it (settings/color_value.h) as a colour to draw with: a
// system colour reference takes the desktop's colour of that index.
COLORREF ColorRefOf(std::int32_t value);

// Pixels for whole points at `dpi`, and back, as a font's height is given and asked for.
int PixelsForPoints(int points, int dpi);
int PointsForPixels(int pixels, int dpi);

class ControlLook {
public:
    // The designed look: Verdana 10 points, white on black, regular, ANSI character set.
    explicit ControlLook(int dpi);
    ~ControlLook();
    ControlLook(const ControlLook&) = delete;
    ControlLook& operator=(const ControlLook&) = delete;

    // Name, size and colours as the settings set them; the style is kept.
    void SetFontName(const std::wstring& name);
    void SetFontSize(int points);
    void SetFontColor(std::int32_t color) { fontColor_ = color; }
    void SetBackgroundColor(std::int32_t color);
    // The style back to regular with the designed character set: how every start begins.
    void SetRegularStyle();
    // A whole font as the font dialog returns it: its height in `logFont` at this resolution.
    void SetFont(const LOGFONTW& logFont, std::int32_t color);
    void SetDpi(int dpi);

    std::wstring fontName() const { return face_.lfFaceName; }
    int fontSize() const { return points_; }
    std::int32_t fontColor() const { return fontColor_; }
    std::int32_t backgroundColor() const { return backColor_; }
    // The font at this resolution, with its height in pixels.
    LOGFONTW logFont() const;

    HFONT font() const { return font_; }
    HBRUSH brush() const { return brush_; }
    COLORREF textColorRef() const { return ColorRefOf(fontColor_); }
    COLORREF backColorRef() const { return ColorRefOf(backColor_); }

private:
    void MakeFont();

    LOGFONTW face_{};
    int points_;
    int dpi_;
    std::int32_t fontColor_;
    std::int32_t backColor_;
    HFONT font_ = nullptr;
    HBRUSH brush_ = nullptr;
};

}  // namespace orvane::win32
