/*
 * Carries traffic both ways between Win32 and the console. WindowProc finds the form for a
 * message, HandleMessage turns keys, timer ticks, menu commands and activation into console calls
 * under Guarded, and the console answers through the view methods, which change a control first
 * and then tell the screen reader object where it is concerned. The controls must stand before the
 * console opens, since those methods use them directly. Layout, control looks and dialogs share
 * the scale in dpi_, and ChangeDpi hands a new one to them.
 */
#include "win32/tform1.h"

#include "settings/designed_look.h"
#include "settings/registry_settings_store.h"
#include "win32/clipboard.h"
#include "win32/command_display.h"
#include "win32/form_layout.h"
#include "win32/help_window.h"
#include "win32/main_menu.h"
#include "win32/outer_bounds.h"
#include "win32/screen_reader.h"
#include "win32/status_bar.h"
#include "win32/transcript_edit.h"
#include "win32/tversion.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"
#include "window/window_design.h"

namespace orvane::win32 {
namespace {

constexpr wchar_t ClassName[] = L"OrvaneMain";
constexpr UINT_PTR BlinkTimer = 1;

// The resolution the window starts at: the system's, as the manifest declares the program
// aware of it.
int SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // The fallback keeps a failed query from scaling every size to nothing.
    return dpi > 0 ? dpi : 96;
}

// The user's decimal separator, in the bytes the engine prints with.
std::string DecimalSeparator() {
    // The buffer starts as a point, so a failed call leaves a usable separator; the check below
    // covers one that has no bytes after conversion.
    wchar_t separator[8] = L".";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    std::string bytes = BytesFromWide(separator);
    return bytes.empty() ? std::string(".") : bytes;
}

bool Held(int key) {
    // The high bit of the state means pressed, which makes the SHORT negative. GetKeyState tells
    // the state as of the message being handled, so a paste chord is judged by the keys held when
    // it was typed.
    return GetKeyState(key) < 0;
}

}  // namespace

// The initialisers run in the order the members are declared, so dpi_ must stay declared ahead of
// dialogs_ and console_, which take it. The dialogs are built before there is a window and get
// their owner once it exists.
TForm1::TForm1()
    : dpi_(SystemDpi()),
      dialogs_(nullptr, dpi_),
      console_(
          *this, dialogs_, [] { return std::make_unique<RegistrySettingsStore>(); }, DecimalSeparator(), dpi_) {
    RegisterWindowClass(ClassName, WindowProc, GetSysColorBrush(COLOR_BTNFACE));
    hwnd_ = CreateWindowExW(0, ClassName, L"", WS_OVERLAPPEDWINDOW, Scaled(design::FormLeft), Scaled(design::FormTop),
                            Scaled(designed::FormWidth), Scaled(designed::FormHeight), nullptr, CreateMainMenu(),
                            GetModuleHandleW(nullptr), this);
    dialogs_.setOwner(hwnd_);
    CreateControls();
    console_.Open();
    console_.Guarded([this] { console_.FormCreate(); });
    Version = std::make_unique<TVersion>(hwnd_, dpi_);
}

TForm1::~TForm1() {
    // Members are destroyed in reverse order, reader_ before console_, so the console must let go
    // of the reader here. After a normal close WM_DESTROY has already cleared hwnd_, and the
    // window is not destroyed twice.
    console_.setReaderView(nullptr);
    if (hwnd_) DestroyWindow(hwnd_);
}

void TForm1::CreateControls() {
    Label1 =
        std::make_unique<CommandDisplay>(hwnd_, dpi_, [this] { console_.Guarded([this] { console_.PasteClick(); }); });
    output = std::make_unique<TranscriptEdit>(hwnd_, dpi_,
                                              [this] { console_.Guarded([this] { console_.outputMouseDown(); }); });
    StatusBar1 = std::make_unique<StatusBar>(hwnd_, dpi_);
    // The reader object keeps references to all three controls, so it is made after them and, as a
    // later member, destroyed before them.
    reader_ = std::make_unique<ScreenReader>(console_, *Label1, *output, *StatusBar1);
    console_.setReaderView(reader_.get());
    SetTimer(hwnd_, BlinkTimer, design::BlinkInterval, nullptr);
    Layout();
}

void TForm1::Show(int how) {
    ShowWindow(hwnd_, how);
    UpdateWindow(hwnd_);
    SetFocus(Label1->hwnd());
}

// True means the message is used up and must not be dispatched again: IsDialogMessageW has already
// done that for the version dialog.
bool TForm1::TakeDialogMessage(MSG& message) {
    if (helpWindow_ && helpWindow_->TakeKey(message)) return true;
    return Version && Version->visible() && IsDialogMessageW(Version->hwnd(), &message);
}

void TForm1::ShowCommandLine(const std::string& text, const std::string&) {
    Label1->SetText(WideFromBytes(text));
    // After the text, because the system's caret is placed by the line now shown.
    reader_->CommandLineShown();
}

void TForm1::AppendLine(std::string_view line) {
    output->AppendLine(line);
}

void TForm1::ClearTranscript() {
    output->Clear();
}

void TForm1::ShowUnitPair(const std::string& from, const std::string& to, bool held) {
    StatusBar1->ShowUnitPair(WideFromBytes(from), WideFromBytes(to), held);
    // The bar must hold the new texts first, as the panels' names for readers are taken from it.
    reader_->PanelsChanged({design::FromUnit, design::ToUnit});
}

void TForm1::ShowLastCommand(std::string_view line) {
    StatusBar1->ShowLastCommand(WideFromBytes(line));
    reader_->PanelsChanged({design::LastCommand});
}

void TForm1::ShowLook(Control control, const ControlLook& look) {
    if (control == Control::Label1)
        Label1->ShowLook(look, dpi_);
    else
        output->ShowLook(look, dpi_);
}

void TForm1::SetCaption(std::string_view caption) {
    // The caption comes as UTF-8, while the command line and panel texts come in the engine's
    // bytes and need the other conversion.
    SetWindowTextW(hwnd_, WideFromUtf8(caption).c_str());
}

// Queued, so that the running command finishes (its closing step included) before the window
// closes and the program ends.
void TForm1::Close() {
    PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void TForm1::Minimize() {
    ShowWindow(hwnd_, SW_MINIMIZE);
}

void TForm1::ShowVersionDialog() {
    Version->Show();
}

void TForm1::ShowHelp(const std::string& markdown, const std::filesystem::path& folder) {
    // Made at the first request and then kept, so TakeDialogMessage has to allow for there being
    // none.
    if (!helpWindow_) helpWindow_ = std::make_unique<HelpWindow>(dpi_, dialogs_);
    helpWindow_->Show(markdown, folder);
}

// Disabling the transcript takes the keyboard focus from it; the keys typed after the click go
// to the command display, which hands them to the window.
void TForm1::GiveKeysToCommandLine() {
    EnableWindow(output->hwnd(), FALSE);
    EnableWindow(output->hwnd(), TRUE);
    SetFocus(Label1->hwnd());
}

std::string TForm1::ClipboardText() const {
    return ClipboardBytes(hwnd_);
}

Rect TForm1::OuterBounds() const {
    return win32::OuterBounds(hwnd_, dpi_);
}

void TForm1::SetOuterBounds(const Rect& outer) {
    win32::SetOuterBounds(hwnd_, outer, dpi_);
}

Size TForm1::MinimumOuterSize() const {
    // Left at 96 dots per inch; WM_GETMINMAXINFO scales the same pair for the screen.
    return {MinimumWidth, MinimumHeight};
}

std::vector<Rect> TForm1::ScreenAreas() const {
    return win32::ScreenAreas(dpi_);
}

void TForm1::Layout() {
    // WM_SIZE can arrive once output exists but before the bar does; CreateControls lays out again
    // when all are there.
    if (!StatusBar1) return;
    // The bar sizes itself first, since its new height decides how much room the other two get.
    StatusBar1->Resize(dpi_);
    LayOutPanels(hwnd_, Label1->hwnd(), output->hwnd(), StatusBar1->height(), dpi_);
}

// Moved to a screen of another resolution: the suggested bounds, and fonts and bars to match.
void TForm1::ChangeDpi(int dpi, const RECT& suggested) {
    // Set first, because ShowLook and Layout below read it.
    dpi_ = dpi;
    dialogs_.setDpi(dpi);
    for (Control control : {Control::Label1, Control::output}) ShowLook(control, console_.look(control));
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // SetWindowPos brings WM_SIZE only if the size changes, but the bar's height and panel widths
    // depend on the resolution too.
    Layout();
}

void TForm1::RunMenuCommand(int command) {
    // A command without a handler does nothing.
    if (MenuHandler handler = HandlerOf(command)) console_.Guarded([this, handler] { (console_.*handler)(); });
}

LRESULT CALLBACK TForm1::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = ObjectOf<TForm1>(hwnd, message, lParam);
    // Messages sent while the constructor is still inside CreateWindowExW come before the controls
    // exist and go to the system.
    if (!form || !form->output) return DefWindowProcW(hwnd, message, wParam, lParam);
    return form->HandleMessage(message, wParam, lParam);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN: {
            const int key = static_cast<int>(wParam);
            const HeldKeys held{Held(VK_CONTROL), Held(VK_SHIFT), Held(VK_MENU)};
            console_.Guarded([this, key, held] { console_.FormKeyDown(key, held); });
            return 0;
        }
        case WM_KEYUP: {
            const int key = static_cast<int>(wParam);
            console_.Guarded([this, key] { console_.FormKeyUp(key); });
            return 0;
        }
        // The system uses the low four bits of wParam itself, so they are masked off. Alt with a
        // letter gives a nonzero lParam and still reaches the menus.
        case WM_SYSCOMMAND:
            // Alt pressed and released alone (or F10) would move the keys into the menu bar, and
            // the next letters would open menus instead of reaching the command line.
            if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == 0) return 0;
            break;
        case WM_SETFOCUS:  // the keys are the command display's, which hands them on to this window
            SetFocus(Label1->hwnd());
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE || HIWORD(wParam)) break;  // not when minimised
            SetFocus(Label1->hwnd());
            console_.Guarded([this] { console_.FormActivate(); });
            return 0;
        case WM_EXITMENULOOP:
            console_.Guarded([this] { console_.MenuClosed(); });
            return 0;
        case WM_TIMER:
            if (wParam == BlinkTimer) console_.Guarded([this] { console_.Timer1Timer(); });
            return 0;
        case WM_COMMAND:
            // A zero lParam marks a menu command; a control's notification carries its window
            // there and is ignored.
            if (lParam == 0) RunMenuCommand(LOWORD(wParam));
            return 0;
        // A read-only edit control asks for its colours with the STATIC message, an ordinary one
        // with the EDIT message.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            if (reinterpret_cast<HWND>(lParam) == output->hwnd()) return output->Paint(reinterpret_cast<HDC>(wParam));
            break;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.hwndItem != StatusBar1->hwnd()) break;
            StatusBar1->Draw(item);
            return TRUE;
        }
        case WM_MOUSEWHEEL:  // the transcript scrolls wherever the keys are
            return SendMessageW(output->hwnd(), message, wParam, lParam);
        case WM_SIZE:
            Layout();
            return 0;
        case WM_PAINT:
            PaintBevels(hwnd_, {Label1->hwnd(), output->hwnd()});
            return 0;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            // At 144 dots per inch, 160 by 140 becomes 240 by 210.
            limits->ptMinTrackSize = {Scaled(MinimumWidth), Scaled(MinimumHeight)};
            return 0;
        }
        case WM_DPICHANGED:
            ChangeDpi(HIWORD(wParam), *reinterpret_cast<RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            // The window goes whatever the save did: a failure is shown, not a reason to stay.
            console_.Guarded([this] { console_.FormDestroy(); });
            // No tick may reach the console after FormDestroy. DestroyWindow sends WM_DESTROY
            // before it returns, so hwnd_ is null from then on.
            KillTimer(hwnd_, BlinkTimer);
            DestroyWindow(hwnd_);
            return 0;
        case WM_DESTROY:
            SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);  // the messages after this one are the system's
            hwnd_ = nullptr;
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace orvane::win32
