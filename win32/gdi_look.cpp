/*
 * Turns stored colours and font descriptions into GDI's terms, and owns the font and brush made
 * from a look. LogFontOf and DescriptionOf carry a font there and back, and need the same dpi for
 * its size to survive. GdiLook makes its objects in Set and deletes them in Free, so a handle
 * taken from it is good only until the next Set.
 */
#include "win32/gdi_look.h"

#include <cmath>

#include "win32/wide_text.h"

namespace orvane::win32 {

COLORREF ColorRefOf(std::int32_t value) {
    if (IsSystemColor(value)) return GetSysColor(value & 0xFF);
    // Keeps the three colour bytes and clears the top one.
    return static_cast<COLORREF>(value) & 0x00FFFFFF;
}

LOGFONTW LogFontOf(const FontDescription& font, int dpi) {
    LOGFONTW logFont{};
    // A negative height asks for the height of the characters, without internal leading: 12 points
    // at 96 dpi give -16.
    logFont.lfHeight = -MulDiv(font.points, dpi, 72);
    logFont.lfWeight = font.weight;
    logFont.lfItalic = font.italic;
    logFont.lfUnderline = font.underline;
    logFont.lfStrikeOut = font.strikeOut;
    logFont.lfCharSet = static_cast<BYTE>(font.charset);
    logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    logFont.lfQuality = DEFAULT_QUALITY;
    logFont.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    lstrcpynW(logFont.lfFaceName, WideFromUtf8(font.name).c_str(), LF_FACESIZE);
    return logFont;
}

FontDescription DescriptionOf(const LOGFONTW& logFont, int dpi) {
    FontDescription font;
    font.name = Utf8FromWide(logFont.lfFaceName);
    // The sign is dropped because a LOGFONT height may be positive or negative: -16 at 96 dpi
    // gives 12 points. A height of 0 gives 1 point.
    font.points = std::max(1, static_cast<int>(std::lround(std::abs(logFont.lfHeight) * 72.0 / dpi)));
    font.weight = logFont.lfWeight == FW_DONTCARE ? FontDescription::Regular : static_cast<int>(logFont.lfWeight);
    font.italic = logFont.lfItalic != 0;
    font.underline = logFont.lfUnderline != 0;
    font.strikeOut = logFont.lfStrikeOut != 0;
    font.charset = logFont.lfCharSet;
    return font;
}

GdiLook::GdiLook(const ControlLook& look, int dpi) {
    // Both handles are still null here, so the Free inside Set deletes nothing.
    Set(look, dpi);
}

GdiLook::~GdiLook() {
    Free();
}

// The new font and brush are made before the old ones go: a control may hold the old font
// until it is given the new one.
void GdiLook::Set(const ControlLook& look, int dpi) {
    const LOGFONTW logFont = LogFontOf(look.font, dpi);
    HFONT font = CreateFontIndirectW(&logFont);
    text_ = ColorRefOf(look.fontColor);
    back_ = ColorRefOf(look.backgroundColor);
    HBRUSH brush = CreateSolidBrush(back_);
    Free();
    font_ = font;
    brush_ = brush;
}

void GdiLook::Free() {
    if (font_) DeleteObject(font_);
    if (brush_) DeleteObject(brush_);
    font_ = nullptr;
    brush_ = nullptr;
}

}  // namespace orvane::win32
