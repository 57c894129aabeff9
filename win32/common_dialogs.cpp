#include "win32/common_dialogs.h"

#include <commdlg.h>

#include <array>
#include <vector>

#include "console/window_texts.h"
#include "settings/color_value.h"
#include "win32/control_look.h"
#include "win32/wide_text.h"

namespace orvane::win32 {
namespace {

// The dialogs' own font is a Japanese proportional Gothic. Where it is not installed under its
// name (Windows without its Japanese fonts, Wine) the font dialog could not select it and would
// open on whatever font comes first: the same kind of font under another name stands in.
constexpr const wchar_t* GothicStandIns[] = {L"MS PGothic", L"IPAPGothic", L"IPAGothic"};

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool Installed(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face.c_str(), LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

std::wstring DialogFace() {
    const std::wstring designedFace = WideFromUtf8(window_text::DialogFontFamily);
    if (Installed(designedFace)) return designedFace;
    for (const wchar_t* standIn : GothicStandIns)
        if (Installed(standIn)) return standIn;
    return designedFace;
}

}  // namespace

DialogFont InitialDialogFont(int dpi) {
    DialogFont offered;
    offered.font.lfHeight = -MulDiv(window_text::DialogFontPixels, dpi, 96);
    offered.font.lfWeight = FW_NORMAL;
    offered.font.lfCharSet = SHIFTJIS_CHARSET;
    offered.font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynW(offered.font.lfFaceName, DialogFace().c_str(), LF_FACESIZE);
    offered.color = color::clWindowText;
    return offered;
}

void ShowErrorBox(HWND owner, const std::wstring& message) {
    MessageBoxW(owner, message.c_str(), WideFromBytes(window_text::Title).c_str(), MB_OK | MB_ICONERROR);
}

std::optional<std::wstring> AskSaveFileName(HWND owner, const std::wstring& fileName) {
    std::vector<wchar_t> name(32768, L'\0');
    lstrcpynW(name.data(), fileName.c_str(), static_cast<int>(name.size()));
    // Text file, matching every name that ends in "txt".
    static constexpr wchar_t Filter[] = L"Text file\0*txt\0";
    // Transcripts are saved in the working folder: without it the dialog would open where this
    // program last saved, in another run and perhaps another folder.
    std::vector<wchar_t> workingFolder(32768, L'\0');
    GetCurrentDirectoryW(static_cast<DWORD>(workingFolder.size()), workingFolder.data());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrInitialDir = workingFolder.data();
    dialog.lpstrFilter = Filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    // The working folder stays where the program started, for every later lookup in it.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog)) return std::nullopt;
    return std::wstring(name.data());
}

std::optional<DialogFont> AskFont(HWND owner, const DialogFont& offered) {
    DialogFont chosen = offered;
    CHOOSEFONTW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpLogFont = &chosen.font;
    dialog.rgbColors = ColorRefOf(offered.color);
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    if (!ChooseFontW(&dialog)) return std::nullopt;
    // The colour changes only when one was picked: otherwise a system colour stays a reference.
    if (dialog.rgbColors != ColorRefOf(offered.color)) chosen.color = static_cast<std::int32_t>(dialog.rgbColors);
    return chosen;
}

std::optional<std::int32_t> AskColor(HWND owner, std::int32_t offered) {
    static std::array<COLORREF, 16> customColors = [] {
        std::array<COLORREF, 16> colors{};
        colors.fill(RGB(255, 255, 255));
        return colors;
    }();
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.rgbResult = ColorRefOf(offered);
    dialog.lpCustColors = customColors.data();
    dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&dialog)) return std::nullopt;
    return static_cast<std::int32_t>(dialog.rgbResult & 0x00FFFFFF);
}

}  // namespace orvane::win32
