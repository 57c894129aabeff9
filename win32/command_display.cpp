/*
 * Draws the command line in a child window and passes its input on. SetText and ShowLook store
 * what to show and invalidate the window; the drawing itself waits for WM_PAINT. Paint and
 * CaretAfter must keep to the same font, left edge and vertical centring, or the mark would stand
 * away from the text. WindowProc sends keys to the parent and turns a context menu request into
 * ShowMenu, which may end in onPaste_.
 */
#include "win32/command_display.h"

#include "win32/wide_text.h"
#include "win32/window_class.h"
#include "window/window_texts.h"

namespace orvane::win32 {
namespace {

constexpr wchar_t ClassName[] = L"OrvaneCommandDisplay";
// Must not be 0, which TrackPopupMenu returns when the menu is closed without a choice.
constexpr UINT PasteCommand = 1;

}  // namespace

CommandDisplay::CommandDisplay(HWND parent, int dpi, std::function<void()> onPaste)
    : look_(DesignedLook(), dpi), onPaste_(std::move(onPaste)) {
    RegisterWindowClass(ClassName, WindowProc);
    // The look and the callback are set before this call, as messages arrive while the window is
    // being created. It starts with no size, so it shows nothing until it is placed.
    hwnd_ = CreateWindowExW(0, ClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr,
                            GetModuleHandleW(nullptr), this);
}

void CommandDisplay::SetText(std::wstring text) {
    if (text == text_) return;
    text_ = std::move(text);
    // No erasing is asked for, since Paint fills the whole area; this avoids flicker.
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void CommandDisplay::ShowLook(const ControlLook& look, int dpi) {
    look_.Set(look, dpi);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void CommandDisplay::Paint() const {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd_, &paint);
    RECT area;
    GetClientRect(hwnd_, &area);
    FillRect(dc, &area, look_.brush());
    HGDIOBJ oldFont = SelectObject(dc, look_.font());
    SetTextColor(dc, look_.textColor());
    SetBkMode(dc, TRANSPARENT);
    // DT_NOPREFIX keeps a typed & as it is instead of underlining the next letter. DT_VCENTER
    // works only together with DT_SINGLELINE.
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &area,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    // The old font goes back in, because a font still selected into a device context cannot be
    // deleted.
    SelectObject(dc, oldFont);
    EndPaint(hwnd_, &paint);
}

RECT CommandDisplay::CaretAfter(const std::wstring& text) const {
    RECT area;
    GetClientRect(hwnd_, &area);
    HDC dc = GetDC(hwnd_);
    HGDIOBJ oldFont = SelectObject(dc, look_.font());
    SIZE before{}, mark{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &before);
    GetTextExtentPoint32W(dc, L"_", 1, &mark);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, oldFont);
    ReleaseDC(hwnd_, dc);
    // In an area 30 high, a font 16 high gives top 7 and bottom 23. With text 40 wide and a mark 8
    // wide, the rectangle runs from 40 to 48; an empty text puts it at the left edge.
    const int top = area.top + (area.bottom - area.top - metrics.tmHeight) / 2;
    return {before.cx, top, before.cx + mark.cx, top + metrics.tmHeight};
}

// At the pointer, or for the menu key below the display's top left corner.
void CommandDisplay::ShowMenu(LPARAM where) const {
    // Screen coordinates are negative on a monitor left of or above the main one, so both halves
    // are read as signed: 0xFFF6 is -10, not 65526.
    POINT at{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
    if (where == static_cast<LPARAM>(-1)) {
        at = {0, 0};
        ClientToScreen(hwnd_, &at);
    }
    HMENU menu = CreatePopupMenu();
    const UINT enabled = IsClipboardFormatAvailable(CF_UNICODETEXT) ? MF_ENABLED : MF_GRAYED;
    AppendMenuW(menu, MF_STRING | enabled, PasteCommand, WideFromUtf8(window_text::Paste).c_str());
    const UINT chosen =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0, GetParent(hwnd_), nullptr);
    DestroyMenu(menu);
    if (chosen == PasteCommand) onPaste_();
}

LRESULT CALLBACK CommandDisplay::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* display = ObjectOf<CommandDisplay>(hwnd, message, lParam);
    if (message >= WM_KEYFIRST && message <= WM_KEYLAST) return SendMessageW(GetParent(hwnd), message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
            if (display) {
                // A paint can come before CreateWindowExW has returned and set hwnd_, which Paint
                // needs.
                display->hwnd_ = hwnd;
                display->Paint();
                return 0;
            }
            break;
        case WM_ERASEBKGND:
            return 1;  // the paint fills the whole area
        case WM_CONTEXTMENU:
            if (display) display->ShowMenu(lParam);
            return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace orvane::win32
