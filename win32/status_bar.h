#pragma once

// StatusBar1: the six panels of window/window_design.h in the system's status bar, with a size
// grip. The panels are drawn here (owner-drawn), bevels and texts: the system's status bar
// aligns a text to the very edge of its panel, where a narrow panel's border then runs through
// it, and with visual styles it draws no raised or lowered panel at all, which hold mode needs. Panel 1 shows the
// from-unit, panel 3 the to-unit (both raised, or lowered while hold mode holds the pair), panel 5 the last command
// line; 0 and 4 are spacers and 2 reads ">>". This is the only place that knows panel numbers, widths and bevels.

#include <windows.h>

#include <array>
#include <string>

#include "window/window_design.h"

namespace orvane::win32 {

class StatusBar {
public:
    StatusBar(HWND parent, int dpi);
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;

    // The pair's names (UTF-16, as shown) with the look of hold mode.
    void ShowUnitPair(const std::wstring& from, const std::wstring& to, bool held);
    void ShowLastCommand(const std::wstring& line);
    // Follows the parent's new size (the bar sits at its bottom) and resolution.
    void Resize(int dpi);
    // WM_DRAWITEM for the bar: the text of a panel, inside its bevel.
    void Draw(const DRAWITEMSTRUCT& item) const;

    int height() const;
    HWND hwnd() const { return hwnd_; }
    // What panel `index` shows and how; where it stands in the bar, in the bar's coordinates.
    const std::wstring& text(int index) const { return texts_.at(static_cast<std::size_t>(index)); }
    design::PanelLook look(int index) const { return looks_.at(static_cast<std::size_t>(index)); }
    RECT PanelRect(int index) const;

private:
    void SetPanel(int index, const std::wstring& text, design::PanelLook look);
    void SetPanelWidths(int dpi) const;

    HWND hwnd_ = nullptr;
    int dpi_;
    std::array<std::wstring, design::StatusPanelCount> texts_;
    std::array<design::PanelLook, design::StatusPanelCount> looks_{};
};

}  // namespace orvane::win32
