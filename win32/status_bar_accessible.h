#pragma once

// What screen readers find in the status bar, whose panels the window draws itself (so the
// system's own status bar has no text of theirs to give): a status bar whose children are the
// panels a reader is shown, each named by what it shows as both windows name it
// (window/reader_names.h): "From unit: km, held", "to", "To unit: m, held", "Last command: ...".

#include "win32/accessible_object.h"

namespace orvane::win32 {

class StatusBar;

class StatusBarAccessible : public AccessibleObject {
public:
    explicit StatusBarAccessible(const StatusBar& bar);

    // The child that stands for panel `panel`; 0 for a panel readers are not shown.
    static long ChildOfPanel(int panel);

protected:
    long ChildCount() const override;
    long Role(long child) const override;
    std::wstring Name(long child) const override;
    long State(long child) const override;
    RECT Location(long child) const override;

private:
    static int PanelOfChild(long child);

    const StatusBar& bar_;
};

}  // namespace orvane::win32
