#pragma once

// What screen readers find in the command display: editable text named "Command line" whose
// value is the line as typed, without the blinking mark, focusable and focused while it has the
// keys. Its one child is the last command's outcome (the result line, or all lines of a
// refusal): the live region a reader speaks when the window says that it changed.

#include <functional>
#include <string>

#include "win32/accessible_object.h"

namespace orvane::win32 {

class CommandLineAccessible : public AccessibleObject {
public:
    // The child that holds the last command's outcome.
    static constexpr long Outcome = 1;

    // `line` gives the line as read aloud; `outcome` is the last command's, kept by the caller.
    CommandLineAccessible(HWND display, std::function<std::wstring()> line, const std::wstring& outcome);

protected:
    long ChildCount() const override { return 1; }
    long Role(long child) const override;
    std::wstring Name(long child) const override;
    bool Value(long child, std::wstring& value) const override;
    long State(long child) const override;
    long Focus() const override;

private:
    std::function<std::wstring()> line_;
    const std::wstring& outcome_;
};

}  // namespace orvane::win32
