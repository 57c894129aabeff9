/*
 * Moves the command display and the transcript to fit the form's client area, then draws the
 * bevels on the form in the one-pixel margins left around them.
 */
#include "win32/form_layout.h"

#include <algorithm>

#include "window/window_design.h"

namespace orvane::win32 {
namespace {

// A rectangle less a border of one pixel on each side: what a panel's bevel leaves.
RECT Inside(RECT area) {
    InflateRect(&area, -1, -1);
    return area;
}

void Place(HWND control, const RECT& area) {
    MoveWindow(control, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

}  // namespace

void LayOutPanels(HWND form, HWND commandDisplay, HWND transcript, int statusHeight, int dpi) {
    RECT client;
    GetClientRect(form, &client);
    const int top = MulDiv(design::Panel1Height, dpi, 96);
    // In a window too short for both panels, `bottom` stops at `top` instead of passing above it.
    const int bottom = std::max(top, static_cast<int>(client.bottom) - statusHeight);
    Place(commandDisplay, Inside({0, 0, client.right, top}));
    Place(transcript, Inside({0, top, client.right, bottom}));
    // The bevels are the form's own drawing, so moving the controls does not clear the old ones;
    // the whole form is erased and repainted.
    InvalidateRect(form, nullptr, TRUE);
}

void PaintBevels(HWND form, std::initializer_list<HWND> controls) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(form, &paint);
    for (HWND control : controls) {
        RECT area;
        GetWindowRect(control, &area);
        // The RECT is converted from screen to form coordinates as an array of two points, its
        // corners.
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&area), 2);
        InflateRect(&area, 1, 1);
        DrawEdge(dc, &area, BDR_SUNKENOUTER, BF_RECT);
    }
    EndPaint(form, &paint);
}

}  // namespace orvane::win32
