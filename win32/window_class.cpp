/*
 * Registers window classes with a shared cursor and the program icon in its two sizes, and loads
 * that icon for other callers.
 */
#include "win32/window_class.h"

#include "win32/resource_ids.h"

namespace orvane::win32 {

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // A second call with the same name returns here, so the first procedure and background stay in
    // force.
    if (GetClassInfoExW(instance, name, &existing)) return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = static_cast<HCURSOR>(LoadImageW(nullptr, MAKEINTRESOURCEW(32512), IMAGE_CURSOR, 0, 0,
                                                          LR_DEFAULTSIZE | LR_SHARED));  // the arrow
    windowClass.hbrBackground = background;
    windowClass.hIcon = ProgramIcon(false);
    windowClass.hIconSm = ProgramIcon(true);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

// The size follows the system metrics, and LR_SHARED means callers must not destroy the icon.
HICON ProgramIcon(bool small) {
    const int size = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource::ProgramIcon), IMAGE_ICON,
                                         size, size, LR_SHARED));
}

}  // namespace orvane::win32
