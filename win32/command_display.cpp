#include "win32/command_display.h"

#include "win32/window_class.h"

namespace orvane::win32 {
namespace {

constexpr wchar_t ClassName[] = L"OrvaneCommandDisplay";

}  // namespace

CommandDisplay::CommandDisplay(HWND parent, int dpi) : look_(dpi) {
    RegisterWindowClass(ClassName, WindowProc);
    hwnd_ = CreateWindowExW(0, ClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr,
                            GetModuleHandleW(nullptr), this);
}

void CommandDisplay::SetText(std::wstring text) {
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
}

void CommandDisplay::Refresh() const {
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void CommandDisplay::Paint() const {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd_, &paint);
    RECT area;
    GetClientRect(hwnd_, &area);
    FillRect(dc, &area, look_.brush());
    HGDIOBJ oldFont = SelectObject(dc, look_.font());
    SetTextColor(dc, look_.textColorRef());
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &area,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, oldFont);
    EndPaint(hwnd_, &paint);
}

LRESULT CALLBACK CommandDisplay::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* display = ObjectOf<CommandDisplay>(hwnd, message, lParam);
    switch (message) {
        case WM_PAINT:
            if (display) {
                display->hwnd_ = hwnd;
                display->Paint();
                return 0;
            }
            break;
        case WM_ERASEBKGND:
            return 1;  // the paint fills the whole area
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace orvane::win32
