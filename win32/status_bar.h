#pragma once

// StatusBar1: six panels of the system's status bar with a size grip. Panel 1 shows the
// from-unit, panel 3 the to-unit (both raised, or lowered while hold mode holds the pair),
// panel 5 the last command line; 0 and 4 are spacers and 2 reads ">>". This is the only place
// that knows panel numbers, widths and bevels.

#include <windows.h>

#include <string>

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

    const std::wstring& fromText() const { return from_; }
    const std::wstring& toText() const { return to_; }
    bool lowered() const { return held_; }
    int height() const;
    HWND hwnd() const { return hwnd_; }

private:
    void SetPanel(int index, const std::wstring& text, int look) const;
    void SetPanelWidths(int dpi) const;

    HWND hwnd_ = nullptr;
    std::wstring from_ = L"TBD", to_ = L"TBD";
    bool held_ = false;
};

}  // namespace orvane::win32
