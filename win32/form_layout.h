#pragma once

// The main window's layout: Panel1 (the command line) keeps its designed height at the top and
// the status bar its own at the bottom; Panel2 (the transcript) takes the rest. Each panel is a
// lowered one-pixel bevel around its control, which the window paints.

#include <windows.h>

#include <initializer_list>

namespace orvane::win32 {

// Places the command display and the transcript in the client area of `form` above a status bar
// `statusHeight` high, at `dpi`.
void LayOutPanels(HWND form, HWND commandDisplay, HWND transcript, int statusHeight, int dpi);
// WM_PAINT of `form`: the bevels around `controls`.
void PaintBevels(HWND form, std::initializer_list<HWND> controls);

}  // namespace orvane::win32
