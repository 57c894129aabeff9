/*
 * Reports the caret's place on the screen, asking place_ afresh at every call.
 */
#include "win32/caret_accessible.h"

namespace orvane::win32 {

CaretAccessible::CaretAccessible(HWND display, std::function<RECT()> place)
    : AccessibleObject(display), place_(std::move(place)) {}

long CaretAccessible::State(long) const {
    return GetFocus() == hwnd() ? 0 : STATE_SYSTEM_INVISIBLE;
}

RECT CaretAccessible::Location(long) const {
    RECT caret = place_();
    // A null target means the screen; the rectangle is mapped as its two corner points.
    MapWindowPoints(hwnd(), nullptr, reinterpret_cast<POINT*>(&caret), 2);
    return caret;
}

}  // namespace orvane::win32
