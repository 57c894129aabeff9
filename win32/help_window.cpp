/*
 * Shows help documents in a rich edit control, with a contents list, a search field and a Back
 * button. Show and GoTo hand Markdown to Load, which turns it into RTF, streams it in and refills
 * the contents. document_ then holds the headings and links, whose positions ShowSection,
 * ShowTopic and TextProc use to find their way in the control's text. Before a jump Remember puts
 * the current place on history_, and Back takes it off again.
 */
#include "win32/help_window.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <exception>

#include "win32/common_dialogs.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"
#include "window/help_file.h"
#include "window/window_texts.h"

namespace orvane::win32 {
namespace {

constexpr wchar_t ClassName[] = L"OrvaneHelp";
enum ControlId { BackId = 1, SearchId, ContentsId };
constexpr int Width = 720, Height = 520, ContentsWidth = 220, BarHeight = 28, SearchWidth = 220;

struct Stream {
    const std::string& rtf;
    std::size_t done = 0;
};

// The control calls this again and again until it is given 0 bytes. With 10000 bytes of RTF and
// 4096 wanted each time, the calls give 4096, 4096, 1808 and then 0, which ends the stream.
DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
    auto& stream = *reinterpret_cast<Stream*>(cookie);
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(wanted), stream.rtf.size() - stream.done);
    std::copy_n(stream.rtf.data() + stream.done, count, buffer);
    stream.done += count;
    *given = static_cast<LONG>(count);
    return 0;
}

}  // namespace

HelpWindow::HelpWindow(int dpi, CommonDialogs& dialogs) : dpi_(dpi), dialogs_(dialogs) {
    // Has to come before CreateControls, as loading the DLL registers the class; without it text_
    // would stay null and WindowProc would leave its messages to the system.
    LoadLibraryW(L"riched20.dll");  // the rich edit control's class
    RegisterWindowClass(ClassName, WindowProc, GetSysColorBrush(COLOR_BTNFACE));
    // A window of its own, not owned by the console: either can be in front.
    hwnd_ = CreateWindowExW(0, ClassName, WideFromUtf8(window_text::HelpCaption).c_str(), WS_OVERLAPPEDWINDOW,
                            CW_USEDEFAULT, CW_USEDEFAULT, MulDiv(Width, dpi, 96), MulDiv(Height, dpi, 96), nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
    CreateControls();
    Layout();
}

HelpWindow::~HelpWindow() {
    DestroyWindow(hwnd_);
    DeleteObject(font_);
}

// text_ is made after the other controls, and WindowProc acts on messages only once it is set, so
// Layout is not run while some of them are still to come.
void HelpWindow::CreateControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    auto make = [&](DWORD exStyle, const wchar_t* type, const wchar_t* text, DWORD style, int id) {
        return CreateWindowExW(exStyle, type, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, hwnd_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    back_ = make(0, L"BUTTON", L"< &Back", WS_TABSTOP | BS_PUSHBUTTON, BackId);
    search_ = make(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, SearchId);
    note_ = make(0, L"STATIC", L"", SS_LEFT | SS_CENTERIMAGE, 0);
    contents_ = make(WS_EX_CLIENTEDGE, L"LISTBOX", L"", WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                     ContentsId);
    text_ = make(WS_EX_CLIENTEDGE, RICHEDIT_CLASSW, L"", WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY, 0);
    SendMessageW(search_, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"Search"));
    // The text limit also applies to RTF streamed in, so it is raised, to 16777216 characters,
    // before the first Load; a long document would otherwise be cut short.
    SendMessageW(text_, EM_EXLIMITTEXT, 0, 16 << 20);
    SendMessageW(text_, EM_SETBKGNDCOLOR, 0, GetSysColor(COLOR_WINDOW));
    SetWindowSubclass(text_, TextProc, 1, reinterpret_cast<DWORD_PTR>(this));

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    face_ = metrics.lfMessageFont.lfFaceName;
    HDC screen = GetDC(nullptr);
    // The font's height in pixels as points, 72 to the inch: a height of -12 at 96 dots per inch
    // gives 9. Below 8 the floor applies: 9 pixels would make 7.
    points_ = std::max(8, MulDiv(std::abs(metrics.lfMessageFont.lfHeight), 72, GetDeviceCaps(screen, LOGPIXELSY)));
    ReleaseDC(nullptr, screen);
    // text_ is left out because its font comes with the RTF, built from face_ and points_.
    for (HWND control : {back_, search_, note_, contents_})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    UpdateBack();
}

void HelpWindow::Layout() const {
    RECT client;
    GetClientRect(hwnd_, &client);
    const auto scaled = [this](int pixels) { return MulDiv(pixels, dpi_, 96); };
    const int bar = scaled(BarHeight), gap = scaled(4), contents = scaled(ContentsWidth);
    MoveWindow(back_, gap, gap, scaled(70), bar - 2 * gap, TRUE);
    MoveWindow(search_, scaled(80), gap, scaled(SearchWidth), bar - 2 * gap, TRUE);
    MoveWindow(note_, scaled(80 + SearchWidth) + gap, gap, scaled(200), bar - 2 * gap, TRUE);
    MoveWindow(contents_, 0, bar, contents, client.bottom - bar, TRUE);
    MoveWindow(text_, contents, bar, client.right - contents, client.bottom - bar, TRUE);
}

void HelpWindow::Show(const std::string& markdown, const std::filesystem::path& folder) {
    folder_ = folder;
    // The document is loaded again only if it changed or a companion is on show; otherwise the
    // control still holds it and scrolling up is enough. mainMarkdown_ is kept so that GoTo can
    // bring the main document back.
    if (markdown != mainMarkdown_ || !shown_.empty()) {
        mainMarkdown_ = markdown;
        Load(markdown, {});
    }
    history_.clear();
    UpdateBack();
    ScrollTo(0);
    if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    SetFocus(contents_);
}

void HelpWindow::Load(const std::string& markdown, const std::string& companion) {
    HDC dc = GetDC(hwnd_);
    // Measures a cell in font_, bold if asked, and turns the pixels into twips, RTF's unit of 1440
    // to the inch: 48 pixels at 96 dots per inch are 720.
    const CellWidth cellWidth = [this, dc](const std::wstring& cell, bool bold) {
        LOGFONTW logFont{};
        GetObjectW(font_, sizeof logFont, &logFont);
        if (bold) logFont.lfWeight = FW_BOLD;
        HFONT font = CreateFontIndirectW(&logFont);
        HGDIOBJ old = SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, cell.c_str(), static_cast<int>(cell.size()), &size);
        SelectObject(dc, old);
        DeleteObject(font);
        return MulDiv(size.cx, 1440, dpi_);
    };
    document_ = BuildHelpText(ParseHelpMarkdown(markdown), face_, points_, cellWidth);
    ReleaseDC(hwnd_, dc);
    // The stream refers to document_.rtf, so document_ must already be the new one. EM_STREAMIN
    // returns only when the reading is over, so a local stream lives long enough.
    Stream stream{document_.rtf};
    EDITSTREAM edit{reinterpret_cast<DWORD_PTR>(&stream), 0, ReadStream};
    SendMessageW(text_, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&edit));
    shown_ = companion;
    const std::wstring caption = WideFromUtf8(window_text::HelpCaption);
    SetWindowTextW(hwnd_, companion.empty() ? caption.c_str() : (caption + L": " + WideFromUtf8(companion)).c_str());
    SendMessageW(contents_, LB_RESETCONTENT, 0, 0);
    // Entries go in the headings' order, into a list that does not sort, because ShowTopic uses
    // the list's index as an index into document_.headings. Levels count from 1: level 1 gets no
    // indent, level 3 four spaces.
    for (const HelpText::Heading& heading : document_.headings) {
        const std::wstring entry = std::wstring(2 * static_cast<std::size_t>(heading.level - 1), L' ') + heading.title;
        SendMessageW(contents_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
}

std::wstring HelpWindow::ShownText() const {
    const int length = GetWindowTextLengthW(text_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GETTEXTEX get{static_cast<DWORD>(text.size() * sizeof(wchar_t)), GT_DEFAULT, 1200, nullptr, nullptr};
    const auto got =
        SendMessageW(text_, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(got));
    return text;
}

// The position's line becomes the first line shown.
void HelpWindow::ScrollTo(long position) const {
    CHARRANGE caret{position, position};
    SendMessageW(text_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    const auto line = SendMessageW(text_, EM_EXLINEFROMCHAR, 0, position);
    const auto first = SendMessageW(text_, EM_GETFIRSTVISIBLELINE, 0, 0);
    SendMessageW(text_, EM_LINESCROLL, 0, line - first);
}

// A character, not a line number, is what Remember keeps, because lines break anew when the
// window's width changes.
long HelpWindow::FirstVisibleCharacter() const {
    const auto first = SendMessageW(text_, EM_GETFIRSTVISIBLELINE, 0, 0);
    return static_cast<long>(SendMessageW(text_, EM_LINEINDEX, first, 0));
}

// Call it before anything scrolls or loads, since it records the document and the scroll position
// of the moment.
void HelpWindow::Remember() {
    history_.push_back({shown_, FirstVisibleCharacter()});
    UpdateBack();
}

void HelpWindow::GoTo(const Place& place) {
    if (place.companion != shown_) {
        if (place.companion.empty()) {
            Load(mainMarkdown_, {});
        } else {
            try {
                // The name is UTF-8: as a u8string the path takes it as such, while a plain string
                // would be read in the system's code page.
                Load(ReadHelpFile(folder_ /
                                  std::filesystem::path(std::u8string(place.companion.begin(), place.companion.end()))),
                     place.companion);
            } catch (const std::exception& error) {
                // ReadHelpFile runs before Load is entered, so when it throws, the document on
                // show stays as it was, and nothing is scrolled.
                return dialogs_.ShowError(window_text::ErrorBoxText(error.what()));
            }
        }
    }
    ScrollTo(place.firstCharacter);
}

void HelpWindow::Back() {
    if (history_.empty()) return;
    // A copy, because pop_back destroys the entry that a reference would point to.
    const Place place = history_.back();
    history_.pop_back();
    UpdateBack();
    GoTo(place);
}

void HelpWindow::UpdateBack() const {
    EnableWindow(back_, history_.empty() ? FALSE : TRUE);
}

bool HelpWindow::ShowSection(const std::string& anchor) {
    for (const HelpText::Heading& heading : document_.headings) {
        if (heading.anchor != anchor) continue;
        ScrollTo(heading.position);
        return true;
    }
    return false;
}

// Within the document, or to the list of units beside the help file; nothing else is opened.
void HelpWindow::Follow(const std::string& href) {
    if (href.starts_with("#")) {
        const long before = FirstVisibleCharacter();
        Remember();
        // With no such section the view does not move, so the place just remembered is taken off
        // again; otherwise Back would have a step that goes nowhere.
        if (!ShowSection(href.substr(1))) {
            history_.pop_back();
            UpdateBack();
            ScrollTo(before);
        }
        return;
    }
    const std::string name(UnitListDocument);
    if (href != name && !href.starts_with(name + "#")) return;
    Remember();
    GoTo({name, 0});
    if (href.size() > name.size()) ShowSection(href.substr(name.size() + 1));
}

void HelpWindow::ShowTopic(int index) {
    if (index < 0 || index >= static_cast<int>(document_.headings.size())) return;
    Remember();
    ScrollTo(document_.headings[static_cast<std::size_t>(index)].position);
}

// The next (or previous) match of the search field's text, starting over past the end; a note
// beside the field when the document has none.
void HelpWindow::Find(bool backward, bool fromSelectionStart) {
    const int length = GetWindowTextLengthW(search_);
    std::wstring wanted(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(search_, wanted.data(), length + 1);
    wanted.resize(static_cast<std::size_t>(length));
    SetWindowTextW(note_, L"");
    if (wanted.empty()) return;
    CHARRANGE selection{};
    SendMessageW(text_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    const long end = GetWindowTextLengthW(text_);
    // With a match at 100 to 105 selected, the next search starts at 105 and one backward at 100,
    // so the same match is not found again; fromSelectionStart starts at 100, so that it can be.
    const long from = backward ? selection.cpMin : fromSelectionStart ? selection.cpMin : selection.cpMax;
    FINDTEXTEXW find{{from, backward ? 0 : -1}, wanted.c_str(), {}};
    const WPARAM flags = backward ? 0 : FR_DOWN;
    auto found = SendMessageW(text_, EM_FINDTEXTEXW, flags, reinterpret_cast<LPARAM>(&find));
    // The second pass covers the whole document, so a sole match is found again rather than
    // reported missing.
    if (found < 0) {
        find.chrg = {backward ? end : 0, backward ? 0 : -1};
        found = SendMessageW(text_, EM_FINDTEXTEXW, flags, reinterpret_cast<LPARAM>(&find));
    }
    if (found < 0) {
        SetWindowTextW(note_, L"Not found");
        return;
    }
    SendMessageW(text_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&find.chrgText));
    SendMessageW(text_, EM_SCROLLCARET, 0, 0);
}

bool HelpWindow::TakeKey(MSG& message) {
    if (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd)) return false;
    const auto key = message.wParam;
    // Escape, and Enter in the search field, are taken before IsDialogMessageW, which gives them a
    // dialog's meaning.
    if (message.message == WM_KEYDOWN && key == VK_ESCAPE) {
        ShowWindow(hwnd_, SW_HIDE);
        return true;
    }
    if (message.message == WM_SYSKEYDOWN && key == VK_LEFT) {
        Back();
        return true;
    }
    if (message.message == WM_KEYDOWN && (key == VK_F3 || (key == VK_RETURN && message.hwnd == search_))) {
        Find(GetKeyState(VK_SHIFT) < 0, false);
        return true;
    }
    if (message.message == WM_KEYDOWN && key == 'F' && GetKeyState(VK_CONTROL) < 0) {
        SetFocus(search_);
        SendMessageW(search_, EM_SETSEL, 0, -1);
        return true;
    }
    // Moves between the controls with Tab. A message it takes is already dispatched, so on true
    // the caller must not dispatch it again.
    return IsDialogMessageW(hwnd_, &message) != FALSE;
}

LRESULT CALLBACK HelpWindow::TextProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto& window = *reinterpret_cast<HelpWindow*>(self);
    if (message == WM_LBUTTONUP) {
        // A click, not the end of a selection, on a link follows it.
        CHARRANGE selection{};
        SendMessageW(hwnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
        POINTL point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const long at = static_cast<long>(SendMessageW(hwnd, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&point)));
        // The control finishes with the button first, since Follow can replace its whole text.
        const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
        if (selection.cpMin == selection.cpMax) {
            // A link's end is exclusive: one from 40 to 46 takes clicks on characters 40 to 45.
            for (const HelpText::Link& link : window.document_.links)
                if (at >= link.start && at < link.end) {
                    window.Follow(link.href);
                    break;
                }
        }
        return result;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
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
            if (LOWORD(wParam) == BackId && HIWORD(wParam) == BN_CLICKED) window->Back();
            if (LOWORD(wParam) == SearchId && HIWORD(wParam) == EN_CHANGE) window->Find(false, true);
            if (LOWORD(wParam) == IDCANCEL) ShowWindow(hwnd, SW_HIDE);
            return 0;
        case WM_CLOSE:  // closed, it only goes out of sight: the next request shows it again
            ShowWindow(hwnd, SW_HIDE);
            return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace orvane::win32
