#include "win32/transcript_edit.h"

#include <commctrl.h>

#include "win32/wide_text.h"

namespace orvane::win32 {

TranscriptEdit::TranscriptEdit(HWND parent, int dpi, std::function<void()> onMouseDown)
    : look_(DesignedLook(), dpi), onMouseDown_(std::move(onMouseDown)) {
    hwnd_ = CreateWindowExW(0, L"EDIT", L"",
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0, 0,
                            0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0);  // no limit but memory
    SetWindowSubclass(hwnd_, SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this));
    ShowLook(DesignedLook(), dpi);
}

void TranscriptEdit::AppendLine(std::string_view line) {
    const std::wstring text = WideFromBytes(line) + L"\r\n";
    const LPARAM end = GetWindowTextLengthW(hwnd_);
    SendMessageW(hwnd_, EM_SETSEL, end, end);
    SendMessageW(hwnd_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(hwnd_, EM_SCROLLCARET, 0, 0);
}

void TranscriptEdit::Clear() {
    SetWindowTextW(hwnd_, L"");
}

void TranscriptEdit::ShowLook(const ControlLook& look, int dpi) {
    look_.Set(look, dpi);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(look_.font()), TRUE);
    // The margins the font asks for, as every edit control has them; a new font resets them.
    SendMessageW(hwnd_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(EC_USEFONTINFO, EC_USEFONTINFO));
    InvalidateRect(hwnd_, nullptr, TRUE);
}

LRESULT TranscriptEdit::Paint(HDC dc) const {
    SetTextColor(dc, look_.textColor());
    SetBkColor(dc, look_.backColor());
    return reinterpret_cast<LRESULT>(look_.brush());
}

int TranscriptEdit::lineCount() const {
    // The control counts the empty line after the last line break as one.
    return static_cast<int>(SendMessageW(hwnd_, EM_GETLINECOUNT, 0, 0)) - 1;
}

LRESULT CALLBACK TranscriptEdit::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR self) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            reinterpret_cast<TranscriptEdit*>(self)->onMouseDown_();
            return 0;
        case WM_SETFOCUS:
            // Nothing gives the transcript the keys: they belong to the command line.
            SetFocus(GetParent(hwnd));
            return 0;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace orvane::win32
