/*
 * Converts window bounds and monitor work areas between the screen's pixels and pixels at 96 dots
 * per inch. OuterBounds and ScreenAreas convert on the way in, SetOuterBounds on the way out, so a
 * caller has to pass the same dpi to each.
 */
#include "win32/outer_bounds.h"

#include "window/window_placement.h"

namespace orvane::win32 {
namespace {

// At 144 dots per inch a stored width of 720 is 1080 on the screen, and FromScreen makes it 720
// again. MulDiv rounds to the nearest pixel.
int ToScreen(int pixels, int dpi) {
    return MulDiv(pixels, dpi, 96);
}
int FromScreen(int pixels, int dpi) {
    return MulDiv(pixels, 96, dpi);
}

struct MonitorSearch {
    int dpi;
    std::vector<Rect> areas;
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto& search = *reinterpret_cast<MonitorSearch*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // TRUE keeps the enumeration going, so a monitor that gives no information is merely left out.
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    const RECT& work = info.rcWork;
    const Rect area{FromScreen(work.left, search.dpi), FromScreen(work.top, search.dpi),
                    FromScreen(work.right - work.left, search.dpi), FromScreen(work.bottom - work.top, search.dpi)};
    // CenterOnScreen relies on the primary screen being first, whatever order the system lists
    // them in.
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        search.areas.insert(search.areas.begin(), area);
    else
        search.areas.push_back(area);
    return TRUE;
}

}  // namespace

Rect OuterBounds(HWND window, int dpi) {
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

void SetOuterBounds(HWND window, const Rect& bounds, int dpi) {
    SetWindowPos(window, nullptr, ToScreen(bounds.left, dpi), ToScreen(bounds.top, dpi), ToScreen(bounds.width, dpi),
                 ToScreen(bounds.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

std::vector<Rect> ScreenAreas(int dpi) {
    MonitorSearch search{dpi, {}};
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&search));
    return search.areas;
}

void CenterOnScreen(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    // At 96 the conversion changes nothing, so the areas are in the screen's pixels like the
    // bounds from GetWindowRect.
    const std::vector<Rect> screens = ScreenAreas(96);
    if (screens.empty()) return;
    const Rect centred =
        CenteredIn({bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top}, screens.front());
    SetWindowPos(window, nullptr, centred.left, centred.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace orvane::win32
