#pragma once

// Label1, the command line display: one line of text drawn left-aligned and vertically centred
// in its own font and colours, cut at the right edge, never taking the keyboard focus. The
// console keeps the line; this only shows it. A right click offers Paste, enabled while the
// clipboard holds text, which `onPaste` carries out.

#include <windows.h>

#include <functional>
#include <string>

#include "win32/gdi_look.h"

namespace orvane::win32 {

class CommandDisplay {
public:
    CommandDisplay(HWND parent, int dpi, std::function<void()> onPaste);
    CommandDisplay(const CommandDisplay&) = delete;
    CommandDisplay& operator=(const CommandDisplay&) = delete;

    void SetText(std::wstring text);
    const std::wstring& text() const { return text_; }
    void ShowLook(const ControlLook& look, int dpi);
    HWND hwnd() const { return hwnd_; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint() const;
    void ShowMenu(LPARAM where) const;

    HWND hwnd_ = nullptr;
    std::wstring text_;
    GdiLook look_;
    std::function<void()> onPaste_;
};

}  // namespace orvane::win32
