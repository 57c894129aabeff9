#pragma once

// A top-level window's outer bounds as the settings keep them: in pixels at 96 dots per inch,
// so that a stored size means the same window on a screen of any resolution (the window
// itself works in the screen's pixels). The screens' work areas come in the same units.

#include <windows.h>

#include <vector>

#include "window/rect.h"

namespace orvane::win32 {

// The bounds now; for a minimised window, those it comes back with.
Rect OuterBounds(HWND window, int dpi);
void SetOuterBounds(HWND window, const Rect& bounds, int dpi);
// The work area of every screen, the primary screen's first.
std::vector<Rect> ScreenAreas(int dpi);
// Moves a window, size kept, to the middle of the primary screen's work area.
void CenterOnScreen(HWND window);

}  // namespace orvane::win32
