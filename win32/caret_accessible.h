#pragma once

// The command display's caret (OBJID_CARET), where the blinking mark is drawn after the typed
// line: readers and magnifiers follow it as the line grows. Invisible while the display has
// not the keys.

#include <functional>
#include <string>

#include "win32/accessible_object.h"

namespace orvane::win32 {

class CaretAccessible : public AccessibleObject {
public:
    // `place` gives the caret's rectangle in the display's client coordinates.
    CaretAccessible(HWND display, std::function<RECT()> place);

protected:
    long Role(long) const override { return ROLE_SYSTEM_CARET; }
    std::wstring Name(long) const override { return {}; }
    long State(long) const override;
    RECT Location(long) const override;

private:
    std::function<RECT()> place_;
};

}  // namespace orvane::win32
