/*
 * Answers a reader's questions about the status bar from what the StatusBar object holds at that
 * moment, keeping no copy. Child numbers start at 1 and skip hidden panels, so Name and Location
 * first turn a child into its panel with PanelOfChild, which searches for the panel that
 * ChildOfPanel gives that number.
 */
#include "win32/status_bar_accessible.h"

#include "win32/status_bar.h"
#include "win32/wide_text.h"
#include "window/reader_names.h"
#include "window/window_design.h"

namespace orvane::win32 {

StatusBarAccessible::StatusBarAccessible(const StatusBar& bar) : AccessibleObject(bar.hwnd()), bar_(bar) {}

// The children are the panels shown to readers, in their order.
long StatusBarAccessible::ChildOfPanel(int panel) {
    if (!reader_name::ShownToReaders(panel)) return 0;
    long child = 0;
    // Counts the shown panels up to and including this one: with 0 and 4 hidden, panel 5 is child
    // 4.
    for (int before = 0; before <= panel; ++before) child += reader_name::ShownToReaders(before);
    return child;
}

int StatusBarAccessible::PanelOfChild(long child) {
    for (int panel = 0; panel < design::StatusPanelCount; ++panel)
        if (ChildOfPanel(panel) == child) return panel;
    return design::Spacer;
}

long StatusBarAccessible::ChildCount() const {
    // The last command is the last panel, so its child number is also the count.
    return ChildOfPanel(design::LastCommand);
}

long StatusBarAccessible::Role(long child) const {
    return child == CHILDID_SELF ? ROLE_SYSTEM_STATUSBAR : ROLE_SYSTEM_STATICTEXT;
}

std::wstring StatusBarAccessible::Name(long child) const {
    if (child == CHILDID_SELF) return {};
    const int panel = PanelOfChild(child);
    return WideFromUtf8(reader_name::StatusPanel(panel, Utf8FromWide(bar_.text(panel)),
                                                 bar_.look(panel) == design::PanelLook::Lowered));
}

long StatusBarAccessible::State(long child) const {
    return child == CHILDID_SELF ? 0 : STATE_SYSTEM_READONLY;
}

RECT StatusBarAccessible::Location(long child) const {
    if (child == CHILDID_SELF) return AccessibleObject::Location(child);
    RECT panel = bar_.PanelRect(PanelOfChild(child));
    // Readers expect screen coordinates; the RECT is mapped as its two corner points.
    MapWindowPoints(hwnd(), nullptr, reinterpret_cast<POINT*>(&panel), 2);
    return panel;
}

}  // namespace orvane::win32
