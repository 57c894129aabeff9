#pragma once

// output, the transcript: a read-only multi-line edit control with a vertical scroll bar that
// wraps long lines at its width, in its own font and colours. Beside the control's text it
// keeps the lines as the bytes a saved file gets (TranscriptBuffer), so that saving writes
// exactly what the engine printed.
//
// A mouse button pressed in it never leaves it the keyboard focus: the press is handed to
// `onMouseDown`, which gives the keys back to the main window.

#include <windows.h>

#include <functional>
#include <string>

#include "engine/transcript_buffer.h"
#include "win32/control_look.h"

namespace orvane::win32 {

class TranscriptEdit {
public:
    TranscriptEdit(HWND parent, int dpi, std::function<void()> onMouseDown);
    TranscriptEdit(const TranscriptEdit&) = delete;
    TranscriptEdit& operator=(const TranscriptEdit&) = delete;

    // Adds a line of the engine's bytes at the end and shows it.
    void AppendLine(const std::string& line);
    void Clear();
    // The control takes the look's font; its colours are asked for as it paints.
    void ApplyLook();

    ControlLook& look() { return look_; }
    const ControlLook& look() const { return look_; }
    const TranscriptBuffer& lines() const { return lines_; }
    HWND hwnd() const { return hwnd_; }
    // The line count the control shows, for tests and benchmarks.
    int lineCount() const;

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);

    HWND hwnd_ = nullptr;
    ControlLook look_;
    TranscriptBuffer lines_;
    std::function<void()> onMouseDown_;
};

}  // namespace orvane::win32
