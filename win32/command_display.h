#pragma once

// Label1, the command line display: one line of text drawn left-aligned and vertically centred
// in its own font and colours, cut at the right edge. The console keeps the line; this only
// shows it. A right click offers Paste, enabled while the clipboard holds text, which `onPaste`
// carries out.
//
// It holds the keyboard focus for the main window, as the edit field of a console would, so that
// screen readers find the focus on the command line; it handles no key itself: every key message
// goes on to the main window.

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
    // Where the caret stands after `text` drawn as the line is drawn, in client coordinates: the
    // place of the blinking mark.
    RECT CaretAfter(const std::wstring& text) const;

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
