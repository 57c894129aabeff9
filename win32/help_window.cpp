#include "win32/help_window.h"

#include "win32/window_class.h"

namespace orvane::win32 {
namespace {

constexpr wchar_t ClassName[] = L"OrvaneHelp";
constexpr wchar_t Caption[] = L"Orvane Help";
constexpr int ContentsId = 1;
constexpr int Width = 720, Height = 520, ContentsWidth = 220;

}  // namespace

HelpWindow::HelpWindow(int dpi) : dpi_(dpi) {
    RegisterWindowClass(ClassName, WindowProc, GetSysColorBrush(COLOR_BTNFACE));
    // A window of its own, not owned by the console: either can be in front.
    hwnd_ = CreateWindowExW(0, ClassName, Caption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                            MulDiv(Width, dpi, 96), MulDiv(Height, dpi, 96), nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    contents_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0,
                                0, 0, 0, hwnd_, reinterpret_cast<HMENU>(ContentsId), instance, nullptr);
    text_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY, 0, 0, 0, 0,
                            hwnd_, nullptr, instance, nullptr);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    for (HWND control : {contents_, text_}) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(text_, EM_SETLIMITTEXT, 0, 0);
    Layout();
}

HelpWindow::~HelpWindow() {
    DestroyWindow(hwnd_);
    DeleteObject(font_);
}

void HelpWindow::Show(const std::wstring& document) {
    topics_ = HelpTopics(document);
    SetWindowTextW(text_, document.c_str());
    SendMessageW(contents_, LB_RESETCONTENT, 0, 0);
    for (const HelpTopic& topic : topics_)
        SendMessageW(contents_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(topic.title.c_str()));
    SendMessageW(contents_, LB_SETCURSEL, 0, 0);
    if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    SetFocus(contents_);
}

void HelpWindow::Layout() const {
    RECT client;
    GetClientRect(hwnd_, &client);
    const int contentsWidth = MulDiv(ContentsWidth, dpi_, 96);
    MoveWindow(contents_, 0, 0, contentsWidth, client.bottom, TRUE);
    MoveWindow(text_, contentsWidth, 0, client.right - contentsWidth, client.bottom, TRUE);
}

// The topic's first line becomes the first line shown.
void HelpWindow::ShowTopic(int index) const {
    if (index < 0 || index >= static_cast<int>(topics_.size())) return;
    const auto line = SendMessageW(text_, EM_LINEFROMCHAR, topics_[index].position, 0);
    const auto first = SendMessageW(text_, EM_GETFIRSTVISIBLELINE, 0, 0);
    SendMessageW(text_, EM_LINESCROLL, 0, line - first);
}

LRESULT CALLBACK HelpWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* window = ObjectOf<HelpWindow>(hwnd, message, lParam);
    if (!window || !window->text_) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_SIZE:
            window->Layout();
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == ContentsId && HIWORD(wParam) == LBN_SELCHANGE)
                window->ShowTopic(static_cast<int>(SendMessageW(window->contents_, LB_GETCURSEL, 0, 0)));
            return 0;
        case WM_CLOSE:  // closed, it only goes out of sight: the next request shows it again
            ShowWindow(hwnd, SW_HIDE);
            return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace orvane::win32
