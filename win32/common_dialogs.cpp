#include "win32/common_dialogs.h"

#include <commdlg.h>

#include <array>
#include <vector>

#include "win32/gdi_look.h"
#include "win32/wide_text.h"
#include "window/window_texts.h"

namespace orvane::win32 {
namespace {

constexpr const wchar_t* GothicStandIns[] = {L"MS PGothic", L"IPAPGothic", L"IPAGothic"};

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool Installed(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

}  // namespace

void ShowErrorBox(HWND owner, std::string_view message) {
    MessageBoxW(owner, WideFromMessage(message).c_str(), WideFromUtf8(window_text::Title).c_str(),
                MB_OK | MB_ICONERROR);
}

// The font dialog could not select a font it does not know and would open on whatever font
// comes first.
LOGFONTW DialogLogFont(const FontDescription& font, int dpi) {
    LOGFONTW logFont = LogFontOf(font, dpi);
    if (font.name != window_text::DialogFontFamily || Installed(logFont.lfFaceName)) return logFont;
    for (const wchar_t* standIn : GothicStandIns) {
        if (!Installed(standIn)) continue;
        lstrcpynW(logFont.lfFaceName, standIn, LF_FACESIZE);
        break;
    }
    return logFont;
}

void CommonDialogs::ShowError(std::string_view message) {
    ShowErrorBox(owner_, message);
}

std::optional<std::string> CommonDialogs::AskSaveFileName(const std::string& fileName) {
    std::vector<wchar_t> name(32768, L'\0');
    lstrcpynW(name.data(), WideFromUtf8(fileName).c_str(), static_cast<int>(name.size()));
    // Text file, matching every name that ends in "txt".
    std::wstring filter =
        WideFromUtf8(window_text::SaveFilterName) + L'\0' + WideFromUtf8(window_text::SaveFilterPattern) + L'\0';
    // Transcripts are saved in the working folder: without it the dialog would open where this
    // program last saved, in another run and perhaps another folder.
    std::vector<wchar_t> workingFolder(32768, L'\0');
    GetCurrentDirectoryW(static_cast<DWORD>(workingFolder.size()), workingFolder.data());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner_;
    dialog.lpstrInitialDir = workingFolder.data();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    // The working folder stays where the program started, for every later lookup in it.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog)) return std::nullopt;
    return Utf8FromWide(name.data());
}

std::optional<FontChoice> CommonDialogs::AskFont(const FontChoice& offered) {
    LOGFONTW font = DialogLogFont(offered.font, dpi_);
    CHOOSEFONTW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner_;
    dialog.lpLogFont = &font;
    dialog.rgbColors = ColorRefOf(offered.color);
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    if (!ChooseFontW(&dialog)) return std::nullopt;
    FontChoice chosen{DescriptionOf(font, dpi_), offered.color};
    // The colour changes only when one was picked: otherwise a system colour stays a reference.
    if (dialog.rgbColors != ColorRefOf(offered.color)) chosen.color = static_cast<std::int32_t>(dialog.rgbColors);
    return chosen;
}

std::optional<std::int32_t> CommonDialogs::AskColor(std::int32_t offered) {
    static std::array<COLORREF, 16> customColors = [] {
        std::array<COLORREF, 16> colors{};
        colors.fill(RGB(255, 255, 255));
        return colors;
    }();
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner_;
    dialog.rgbResult = ColorRefOf(offered);
    dialog.lpCustColors = customColors.data();
    dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&dialog)) return std::nullopt;
    return static_cast<std::int32_t>(dialog.rgbResult & 0x00FFFFFF);
}

}  // namespace orvane::win32
