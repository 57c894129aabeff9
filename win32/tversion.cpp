#include "win32/tversion.h"

#include <string>

#include "console/window_texts.h"
#include "engine/messages.h"
#include "win32/common_dialogs.h"
#include "win32/resource_ids.h"
#include "win32/wide_text.h"
#include "win32/window_bounds.h"
#include "win32/window_class.h"

namespace orvane::win32 {
namespace {

constexpr wchar_t ClassName[] = L"OrvaneVersion";
constexpr int ClientWidth = 275, ClientHeight = 113;
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME;

HFONT MakeFont(LOGFONTW font) {
    return CreateFontIndirectW(&font);
}

}  // namespace

TVersion::TVersion(HWND owner, int dpi) : dpi_(dpi) {
    RegisterWindowClass(ClassName, WindowProc, GetSysColorBrush(COLOR_BTNFACE));
    RECT frame{0, 0, Scaled(ClientWidth), Scaled(ClientHeight)};
    AdjustWindowRectEx(&frame, Style, FALSE, ExStyle);
    hwnd_ = CreateWindowExW(ExStyle, ClassName, WideFromBytes(window_text::VersionCaption).c_str(), Style, 0, 0,
                            frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                            GetModuleHandleW(nullptr), this);
    CreateControls();
}

TVersion::~TVersion() {
    DestroyWindow(hwnd_);
    DeleteObject(versionFont_);
    DeleteObject(dialogFont_);
}

void TVersion::CreateControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND image = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_ICON | SS_REALSIZEIMAGE, Scaled(16),
                                 Scaled(8), Scaled(32), Scaled(32), hwnd_, nullptr, instance, nullptr);
    HANDLE icon =
        LoadImageW(instance, MAKEINTRESOURCEW(resource::ProgramIcon), IMAGE_ICON, Scaled(32), Scaled(32), LR_SHARED);
    SendMessageW(image, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);

    LOGFONTW version{};
    version.lfHeight = -Scaled(window_text::VersionFontPixels);
    version.lfCharSet = ANSI_CHARSET;
    lstrcpynW(version.lfFaceName, L"Verdana", LF_FACESIZE);
    versionFont_ = MakeFont(version);
    dialogFont_ = MakeFont(InitialDialogFont(dpi_).font);

    const std::wstring versionLine = WideFromBytes(text::VersionLine());
    const std::wstring dateLine =
        WideFromBytes(window_text::ReleaseDate) + L" ver " + WideFromBytes(text::VersionNumber);
    CreateLabel(versionLine.c_str(), versionFont_, Scaled(64), -1, Scaled(16));
    CreateLabel(WideFromBytes(window_text::Credit).c_str(), dialogFont_, 0, Scaled(260), Scaled(48));
    CreateLabel(dateLine.c_str(), dialogFont_, 0, Scaled(180), Scaled(64));

    HWND ok = CreateWindowExW(0, L"BUTTON", WideFromBytes(window_text::Ok).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, Scaled(200), Scaled(80),
                              Scaled(67), Scaled(25), hwnd_, reinterpret_cast<HMENU>(IDOK), instance, nullptr);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
}

void TVersion::CreateLabel(const wchar_t* text, HFONT font, int left, int right, int top) {
    HDC dc = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text, lstrlenW(text), &size);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    if (right >= 0) left = right - size.cx;
    HWND label = CreateWindowExW(0, L"STATIC", text, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, left, top, size.cx,
                                 size.cy, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void TVersion::Show() {
    if (visible()) return;
    win32::CenterOnScreen(hwnd_);
    ShowWindow(hwnd_, SW_SHOW);
}

void TVersion::BitBtn1Click() {
    ShowWindow(hwnd_, SW_HIDE);
}

LRESULT CALLBACK TVersion::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = ObjectOf<TVersion>(hwnd, message, lParam);
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK && dialog) dialog->BitBtn1Click();
            return 0;
        case WM_CLOSE:  // the close button hides it
            if (dialog) dialog->BitBtn1Click();
            return 0;
        case WM_CTLCOLORSTATIC:
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace orvane::win32
