#pragma once

// The system's common dialogs as the window uses them, and its error box. Each waits for the
// user; a cancelled dialog gives nothing.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "window/window_dialogs.h"

namespace orvane::win32 {

// An error box titled with the application title; the message as WindowDialogs::ShowError
// takes it.
void ShowErrorBox(HWND owner, std::string_view message);

// The dialogs' own font as GDI draws it at `dpi`: the Japanese Gothic of the design, or where
// no font of its name is installed (Windows without its Japanese fonts, Wine) the same kind of
// font under another name.
LOGFONTW DialogLogFont(const FontDescription& font, int dpi);

class CommonDialogs : public WindowDialogs {
public:
    // The dialogs are modal to `owner`; font heights are at `dpi`.
    CommonDialogs(HWND owner, int dpi) : owner_(owner), dpi_(dpi) {}
    void setOwner(HWND owner) { owner_ = owner; }
    void setDpi(int dpi) { dpi_ = dpi; }

    void ShowError(std::string_view message) override;
    // Text files, opened in the working folder. No extension is added and an existing file is
    // replaced without a question. File names are UTF-8, as the files' calls take them on
    // Windows (a proposal from the command line is ASCII, the same in every code page).
    std::optional<std::string> AskSaveFileName(const std::string& fileName) override;
    // With its effects (strike-out, underline, colour).
    std::optional<FontChoice> AskFont(const FontChoice& offered) override;
    std::optional<std::int32_t> AskColor(std::int32_t offered) override;

private:
    HWND owner_;
    int dpi_;
};

}  // namespace orvane::win32
