#pragma once

// output, the transcript: a read-only multi-line edit control with a vertical scroll bar that
// wraps long lines at its width, in its own font and colours. It shows the console's lines as
// they are appended; the console keeps them, and saves them.
//
// A mouse button pressed in it never leaves it the keyboard focus: the press is handed to
// `onMouseDown`, which gives the keys back to the main window.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "win32/gdi_look.h"

namespace orvane::win32 {

class TranscriptEdit {
public:
    TranscriptEdit(HWND parent, int dpi, std::function<void()> onMouseDown);
    TranscriptEdit(const TranscriptEdit&) = delete;
    TranscriptEdit& operator=(const TranscriptEdit&) = delete;

    // Adds a line of the engine's bytes at the end and shows it.
    void AppendLine(std::string_view line);
    void Clear();
    // The control takes the look's font; its colours are asked for as it paints (Paint).
    void ShowLook(const ControlLook& look, int dpi);
    // WM_CTLCOLOREDIT and WM_CTLCOLORSTATIC for the control: its colours, and the brush.
    LRESULT Paint(HDC dc) const;

    HWND hwnd() const { return hwnd_; }
    // The line count the control shows, for benchmarks.
    int lineCount() const;

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);

    HWND hwnd_ = nullptr;
    GdiLook look_;
    std::function<void()> onMouseDown_;
};

}  // namespace orvane::win32
