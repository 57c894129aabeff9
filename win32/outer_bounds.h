#pragma once

// A top-level window's outer bounds as the settings keep them: in pixels at 96 dots per inch,
// so that a stored size means the same window on a screen of any resolution (the window
// itself works in the screen's pixels).

#include <windows.h>

namespace orvane::win32 {

struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
};

// The bounds now; for a minimised window, those it comes back with.
Bounds OuterBounds(HWND window, int dpi);
void SetOuterBounds(HWND window, const Bounds& bounds, int dpi);
// Moves the window, size kept, to the middle of the primary screen's work area.
void CenterOnScreen(HWND window);
// Whether the top strip of the window, where its caption is, has a piece wide enough to grab
// on the work area of some screen.
bool CaptionReachable(const Bounds& bounds, int dpi);
// The size of all screens together, at 96 dots per inch.
SIZE DesktopSize(int dpi);

}  // namespace orvane::win32
