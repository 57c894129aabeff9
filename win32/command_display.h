#pragma once

// Label1, the command line display: one line of text drawn left-aligned and vertically centred
// in its own font and colours, cut at the right edge, never taking the keyboard focus. The
// window keeps the line; this only shows it.

#include <windows.h>

#include <string>

#include "win32/control_look.h"

namespace orvane::win32 {

class CommandDisplay {
public:
    CommandDisplay(HWND parent, int dpi);
    CommandDisplay(const CommandDisplay&) = delete;
    CommandDisplay& operator=(const CommandDisplay&) = delete;

    void SetText(std::wstring text);
    const std::wstring& text() const { return text_; }
    ControlLook& look() { return look_; }
    const ControlLook& look() const { return look_; }
    // Draws again after a change of the look.
    void Refresh() const;
    HWND hwnd() const { return hwnd_; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint() const;

    HWND hwnd_ = nullptr;
    std::wstring text_;
    ControlLook look_;
};

}  // namespace orvane::win32
