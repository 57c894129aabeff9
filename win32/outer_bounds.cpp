#include "win32/window_bounds.h"

#include <algorithm>

namespace orvane::win32 {
namespace {

// The caption strip that must lie on a screen, and how much of it, in pixels at 96 dpi.
constexpr int CaptionHeight = 32, GrabWidth = 48;

int ToScreen(int pixels, int dpi) {
    return MulDiv(pixels, dpi, 96);
}
int FromScreen(int pixels, int dpi) {
    return MulDiv(pixels, 96, dpi);
}

struct CaptionSearch {
    RECT strip;
    int grabWidth;
    bool found = false;
};

BOOL CALLBACK CheckMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto& search = *reinterpret_cast<CaptionSearch*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    RECT piece;
    if (GetMonitorInfoW(monitor, &info) && IntersectRect(&piece, &search.strip, &info.rcWork) &&
        piece.right - piece.left >= search.grabWidth)
        search.found = true;
    return !search.found;
}

}  // namespace

Bounds OuterBounds(HWND window, int dpi) {
    RECT screen;
    if (IsIconic(window)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(window, &placement);
        screen = placement.rcNormalPosition;
    } else {
        GetWindowRect(window, &screen);
    }
    return {FromScreen(screen.left, dpi), FromScreen(screen.top, dpi), FromScreen(screen.right - screen.left, dpi),
            FromScreen(screen.bottom - screen.top, dpi)};
}

void SetOuterBounds(HWND window, const Bounds& bounds, int dpi) {
    SetWindowPos(window, nullptr, ToScreen(bounds.left, dpi), ToScreen(bounds.top, dpi), ToScreen(bounds.width, dpi),
                 ToScreen(bounds.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CenterOnScreen(HWND window) {
    RECT bounds, work;
    GetWindowRect(window, &bounds);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    SetWindowPos(window, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CaptionReachable(const Bounds& bounds, int dpi) {
    CaptionSearch search;
    search.strip = {ToScreen(bounds.left, dpi), ToScreen(bounds.top, dpi), ToScreen(bounds.left + bounds.width, dpi),
                    ToScreen(bounds.top + std::min(bounds.height, CaptionHeight), dpi)};
    search.grabWidth = ToScreen(GrabWidth, dpi);
    EnumDisplayMonitors(nullptr, nullptr, CheckMonitor, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

SIZE DesktopSize(int dpi) {
    return {FromScreen(GetSystemMetrics(SM_CXVIRTUALSCREEN), dpi),
            FromScreen(GetSystemMetrics(SM_CYVIRTUALSCREEN), dpi)};
}

}  // namespace orvane::win32
