#pragma once

// Version, the version dialog: the program icon, "Orvane ver 1.7a", a credit line and the
// release date, and an OK button that is its default button. It is made hidden with the main
// window, shown and hidden but never destroyed before the program ends, and it is not modal.

#include <windows.h>

#include <vector>

namespace orvane::win32 {

class TVersion {
public:
    TVersion(HWND owner, int dpi);
    ~TVersion();
    TVersion(const TVersion&) = delete;
    TVersion& operator=(const TVersion&) = delete;

    // Shows the dialog unless it is shown already; it is not brought to the front then.
    void Show();
    void BitBtn1Click();
    bool visible() const { return IsWindowVisible(hwnd_) != FALSE; }
    HWND hwnd() const { return hwnd_; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    // A one-line label whose right edge stays at `right` (or, for `right` < 0, whose left edge
    // is at `left`), sized to its text in `font`.
    void CreateLabel(const wchar_t* text, HFONT font, int left, int right, int top);
    int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

    HWND hwnd_ = nullptr;
    int dpi_;
    HFONT versionFont_ = nullptr;
    HFONT dialogFont_ = nullptr;
};

}  // namespace orvane::win32
