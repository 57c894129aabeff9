#include "win32/control_look.h"

#include <cmath>

#include "settings/color_value.h"
#include "settings/designed_look.h"
#include "win32/wide_text.h"

namespace orvane::win32 {

COLORREF ColorRefOf(std::int32_t value) {
    if (IsSystemColor(value)) return GetSysColor(value & 0xFF);
    return static_cast<COLORREF>(value) & 0x00FFFFFF;
}

int PixelsForPoints(int points, int dpi) {
    return MulDiv(points, dpi, 72);
}

int PointsForPixels(int pixels, int dpi) {
    return static_cast<int>(std::lround(std::abs(pixels) * 72.0 / dpi));
}

ControlLook::ControlLook(int dpi)
    : points_(designed::FontSize), dpi_(dpi), fontColor_(designed::FontColor), backColor_(designed::BackgroundColor) {
    SetRegularStyle();
    SetFontName(WideFromBytes(designed::FontName));
    brush_ = CreateSolidBrush(backColorRef());
}

ControlLook::~ControlLook() {
    if (font_) DeleteObject(font_);
    if (brush_) DeleteObject(brush_);
}

void ControlLook::SetFontName(const std::wstring& name) {
    lstrcpynW(face_.lfFaceName, name.c_str(), LF_FACESIZE);
    MakeFont();
}

void ControlLook::SetFontSize(int points) {
    points_ = points;
    MakeFont();
}

void ControlLook::SetBackgroundColor(std::int32_t color) {
    backColor_ = color;
    if (brush_) DeleteObject(brush_);
    brush_ = CreateSolidBrush(backColorRef());
}

void ControlLook::SetRegularStyle() {
    face_.lfWeight = FW_NORMAL;
    face_.lfItalic = face_.lfUnderline = face_.lfStrikeOut = FALSE;
    face_.lfCharSet = ANSI_CHARSET;
    face_.lfOutPrecision = OUT_DEFAULT_PRECIS;
    face_.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    face_.lfQuality = DEFAULT_QUALITY;
    face_.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    MakeFont();
}

void ControlLook::SetFont(const LOGFONTW& logFont, std::int32_t color) {
    face_ = logFont;
    points_ = PointsForPixels(logFont.lfHeight, dpi_);
    fontColor_ = color;
    MakeFont();
}

void ControlLook::SetDpi(int dpi) {
    dpi_ = dpi;
    MakeFont();
}

LOGFONTW ControlLook::logFont() const {
    LOGFONTW font = face_;
    font.lfHeight = -PixelsForPoints(points_, dpi_);
    font.lfWidth = 0;
    return font;
}

void ControlLook::MakeFont() {
    if (face_.lfFaceName[0] == L'\0') return;  // still being built
    LOGFONTW font = logFont();
    HFONT made = CreateFontIndirectW(&font);
    if (font_) DeleteObject(font_);
    font_ = made;
}

}  // namespace orvane::win32
