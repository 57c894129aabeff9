#pragma once

// The system's common dialogs as the window uses them, and its error box. Each waits for the
// user; a cancelled dialog gives nothing.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace orvane::win32 {

// A font as the font dialog offers and returns it: the font (its height in pixels at the
// window's resolution) and its colour as a colour value, so that the window-text colour stays
// a reference to the desktop's palette until a colour is picked.
struct DialogFont {
    LOGFONTW font{};
    std::int32_t color = 0;
};

// What the font dialog offers before anything was accepted in it: the dialogs' own Japanese
// Gothic, 12 pixels high at 96 dots per inch, Shift-JIS, regular, in the window-text colour.
DialogFont InitialDialogFont(int dpi);

// An error box titled with the application title.
void ShowErrorBox(HWND owner, const std::wstring& message);

// The save dialog for text files, opened on `fileName`: the name accepted, exactly as the
// dialog returns it. No extension is added and an existing file is replaced without a question.
std::optional<std::wstring> AskSaveFileName(HWND owner, const std::wstring& fileName);

// The font dialog with its effects (strike-out, underline, colour), opened on `offered`.
std::optional<DialogFont> AskFont(HWND owner, const DialogFont& offered);

// The colour dialog, opened on the colour value `offered`: the plain colour value accepted.
std::optional<std::int32_t> AskColor(HWND owner, std::int32_t offered);

}  // namespace orvane::win32
