#pragma once

// What every window class of the program does alike: registering itself once, and finding the
// C++ object behind a window handle (handed over at creation, kept in the window's user data).

#include <windows.h>

namespace orvane::win32 {

// Registers the class unless it is registered already. `background` may be null for a window
// that paints all of itself; the program icon is the class's icon.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background = nullptr);

// The object given as the creation parameter of `hwnd`, or null for the messages that come
// before WM_NCCREATE.
template <class Object>
Object* ObjectOf(HWND hwnd, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return reinterpret_cast<Object*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// The program icon of the resources, at the size Windows asks for small or large icons.
HICON ProgramIcon(bool small);

}  // namespace orvane::win32
