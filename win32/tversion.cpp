/*
 * Builds a fixed-size window with an icon, three text labels and an OK button, then shows or hides
 * it on request. The constructor registers the class, creates the window and fills it with
 * children, scaling design pixels to the given dpi. OK and the close button both end in
 * BitBtn1Click, which only hides the window, so the same handles serve the next Show.
 */
#include "win32/tversion.h"

#include <string>

#include "engine/messages.h"
#include "settings/designed_look.h"
#include "win32/common_dialogs.h"
#include "win32/outer_bounds.h"
#include "win32/resource_ids.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"
#include "window/window_design.h"
#include "window/window_texts.h"

namespace orvane::win32 {
namespace {

constexpr wchar_t ClassName[] = L"OrvaneVersion";
namespace layout = design::version_dialog;
// No WS_VISIBLE, so the window stays hidden until Show.
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME;

// Taken by value so that a temporary can be passed; the caller must delete the font.
HFONT MakeFont(LOGFONTW font) {
    return CreateFontIndirectW(&font);
}

}  // namespace

TVersion::TVersion(HWND owner, int dpi) : dpi_(dpi) {
    RegisterWindowClass(ClassName, WindowProc, GetSysColorBrush(COLOR_BTNFACE));
    // The design gives the client area. AdjustWindowRectEx grows it by caption and borders, which
    // makes left and top negative, so the outer width is right minus left.
    RECT frame{0, 0, Scaled(layout::ClientSize.width), Scaled(layout::ClientSize.height)};
    AdjustWindowRectEx(&frame, Style, FALSE, ExStyle);
    // `this` is the creation parameter that ObjectOf stores at WM_NCCREATE; messages sent during
    // this call find the object while hwnd_ is still null.
    hwnd_ = CreateWindowExW(ExStyle, ClassName, WideFromUtf8(window_text::VersionCaption).c_str(), Style, 0, 0,
                            frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                            GetModuleHandleW(nullptr), this);
    CreateControls();
}

TVersion::~TVersion() {
    // The window goes first, because its labels use the two fonts until they are destroyed.
    DestroyWindow(hwnd_);
    DeleteObject(versionFont_);
    DeleteObject(dialogFont_);
}

void TVersion::CreateControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const Rect& place = layout::Icon;
    HWND image = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_ICON | SS_REALSIZEIMAGE,
                                 Scaled(place.left), Scaled(place.top), Scaled(place.width), Scaled(place.height),
                                 hwnd_, nullptr, instance, nullptr);
    // LR_SHARED leaves the icon to the system, so the destructor has nothing to free for it.
    HANDLE icon = LoadImageW(instance, MAKEINTRESOURCEW(resource::ProgramIcon), IMAGE_ICON, Scaled(place.width),
                             Scaled(place.height), LR_SHARED);
    SendMessageW(image, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);

    LOGFONTW version{};
    // Negative asks for character height rather than cell height: 20 design pixels at 144 dpi
    // would give -30.
    version.lfHeight = -Scaled(window_text::VersionFontPixels);
    version.lfCharSet = ANSI_CHARSET;
    lstrcpynW(version.lfFaceName, WideFromUtf8(designed::FontName).c_str(), LF_FACESIZE);
    versionFont_ = MakeFont(version);
    dialogFont_ = MakeFont(DialogLogFont(InitialFontChoice(96).font, dpi_));

    const std::wstring versionLine = WideFromUtf8(text::VersionLine());
    const std::wstring dateLine = WideFromUtf8(window_text::DateLine());
    // A right edge of -1 selects left alignment; the two labels below pass a real right edge, and
    // their left of 0 is ignored.
    CreateLabel(versionLine.c_str(), versionFont_, Scaled(layout::VersionLine.x), -1, Scaled(layout::VersionLine.y));
    CreateLabel(WideFromUtf8(window_text::Credit).c_str(), dialogFont_, 0, Scaled(layout::CreditRight),
                Scaled(layout::CreditTop));
    CreateLabel(dateLine.c_str(), dialogFont_, 0, Scaled(layout::DateRight), Scaled(layout::DateTop));

    const Rect& button = layout::OkButton;
    HWND ok = CreateWindowExW(0, L"BUTTON", WideFromUtf8(window_text::Ok).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, Scaled(button.left),
                              Scaled(button.top), Scaled(button.width), Scaled(button.height), hwnd_,
                              reinterpret_cast<HMENU>(IDOK), instance, nullptr);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
}

void TVersion::CreateLabel(const wchar_t* text, HFONT font, int left, int right, int top) {
    HDC dc = GetDC(hwnd_);
    // The text is measured in the label's own font, and the old font goes back before the DC is
    // released.
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text, lstrlenW(text), &size);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    // With a right edge of 300 and text 120 wide, the label starts at 180.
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
        // Returning 0 keeps DefWindowProcW from destroying the window.
        case WM_CLOSE:  // the close button hides it
            if (dialog) dialog->BitBtn1Click();
            return 0;
        // The brush matches the class background, so labels blend into the dialog; it is a system
        // brush and must not be deleted.
        case WM_CTLCOLORSTATIC:
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace orvane::win32
