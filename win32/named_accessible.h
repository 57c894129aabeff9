#pragma once

// A standard control as screen readers find it, under a name of ours: everything is the
// system's object for the control (a read-only edit control's text and state included) but its
// name, which a control without a label has not. The transcript reads as "Transcript".

#include <string>

#include "win32/accessible_object.h"

namespace orvane::win32 {

class NamedAccessible : public AccessibleObject {
public:
    // Takes a reference to `standard`, the system's object for `hwnd`'s client area.
    NamedAccessible(HWND hwnd, IAccessible* standard, std::wstring name);

protected:
    ~NamedAccessible() override;

    long ChildCount() const override;
    long Role(long child) const override;
    std::wstring Name(long child) const override;
    bool Value(long child, std::wstring& value) const override;
    long State(long child) const override;
    RECT Location(long child) const override;
    long Focus() const override;

private:
    IAccessible* standard_;
    std::wstring name_;
};

}  // namespace orvane::win32
