/*
 * Describes the command line as a text field, with the outcome as a read-only static text under
 * the child id Outcome. The line is fetched through line_ at each query, so readers get its
 * current text.
 */
#include "win32/command_line_accessible.h"

#include "win32/wide_text.h"
#include "window/reader_names.h"

namespace orvane::win32 {

CommandLineAccessible::CommandLineAccessible(HWND display, std::function<std::wstring()> line,
                                             const std::wstring& outcome)
    : AccessibleObject(display), line_(std::move(line)), outcome_(outcome) {}

long CommandLineAccessible::Role(long child) const {
    return child == Outcome ? ROLE_SYSTEM_STATICTEXT : ROLE_SYSTEM_TEXT;
}

std::wstring CommandLineAccessible::Name(long child) const {
    return child == Outcome ? outcome_ : WideFromUtf8(reader_name::CommandLine);
}

bool CommandLineAccessible::Value(long child, std::wstring& value) const {
    // The outcome's text is its name, so it has no value besides.
    if (child == Outcome) return false;
    value = line_();
    return true;
}

long CommandLineAccessible::State(long child) const {
    if (child == Outcome) return STATE_SYSTEM_READONLY;
    return STATE_SYSTEM_FOCUSABLE | (GetFocus() == hwnd() ? STATE_SYSTEM_FOCUSED : 0);
}

// The outcome never takes the focus; -1 becomes S_FALSE in get_accFocus.
long CommandLineAccessible::Focus() const {
    return GetFocus() == hwnd() ? CHILDID_SELF : -1;
}

}  // namespace orvane::win32
