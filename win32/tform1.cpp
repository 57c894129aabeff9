#include "win32/tform1.h"

#include <exception>

#include "console/window_texts.h"
#include "engine/messages.h"
#include "engine/transcript_file.h"
#include "files/data_folders.h"
#include "settings/designed_look.h"
#include "settings/form_settings.h"
#include "settings/registry_settings_store.h"
#include "win32/command_display.h"
#include "win32/control_look.h"
#include "win32/form_settings_target.h"
#include "win32/help_file.h"
#include "win32/help_window.h"
#include "win32/main_menu.h"
#include "win32/status_bar.h"
#include "win32/transcript_edit.h"
#include "win32/tversion.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"

namespace orvane::win32 {
namespace {

constexpr wchar_t ClassName[] = L"OrvaneMain";
constexpr UINT_PTR BlinkTimer = 1;
constexpr UINT BlinkInterval = 350;  // milliseconds
constexpr int Panel1Height = 32;
constexpr POINT DesignedPosition{281, 467};

// The resolution the window starts at: the system's, as the manifest declares the program
// aware of it.
int SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

// The user's decimal separator, in the bytes the engine prints with.
std::string DecimalSeparator() {
    wchar_t separator[8] = L".";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    std::string bytes = BytesFromWide(separator);
    return bytes.empty() ? std::string(".") : bytes;
}

// A rectangle less a border of one pixel on each side: what a panel's bevel leaves.
RECT Inside(RECT area) {
    InflateRect(&area, -1, -1);
    return area;
}

void Place(HWND control, const RECT& area) {
    MoveWindow(control, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

}  // namespace

TForm1::TForm1() : dpi_(SystemDpi()), engine_(*this, DecimalSeparator()), ColorDialog1(color::clBlack) {
    FontDialog1 = InitialDialogFont(dpi_);
    RegisterWindowClass(ClassName, WindowProc, GetSysColorBrush(COLOR_BTNFACE));
    hwnd_ = CreateWindowExW(0, ClassName, L"", WS_OVERLAPPEDWINDOW, Scaled(DesignedPosition.x),
                            Scaled(DesignedPosition.y), Scaled(designed::FormWidth), Scaled(designed::FormHeight),
                            nullptr, CreateMainMenu(), GetModuleHandleW(nullptr), this);
    CreateControls();
    settingsTarget_ = std::make_unique<FormSettingsTarget>(*this);
    ClearConsoleAndLoadUnitTable();
    Guarded([this] { FormCreate(); });
    Version = std::make_unique<TVersion>(hwnd_, dpi_);
}

TForm1::~TForm1() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void TForm1::CreateControls() {
    Label1 = std::make_unique<CommandDisplay>(hwnd_, dpi_);
    output = std::make_unique<TranscriptEdit>(hwnd_, dpi_, [this] { Guarded([this] { outputMouseDown(); }); });
    output->AppendLine("output");
    StatusBar1 = std::make_unique<StatusBar>(hwnd_, dpi_);
    SetTimer(hwnd_, BlinkTimer, BlinkInterval, nullptr);
    Layout();
}

// Hold mode and ShiftDown start false with the engine and the window, whatever the table did.
void TForm1::ClearConsoleAndLoadUnitTable() {
    SetCommandLine(std::string(text::CursorMark));
    ClearTranscript();
    SetWindowTextW(hwnd_, WideFromBytes(text::VersionLine()).c_str());
    engine_.OpenUnitTable(DefaultUnitTable());
}

void TForm1::Show(int how) {
    ShowWindow(hwnd_, how);
    UpdateWindow(hwnd_);
    SetFocus(hwnd_);
}

bool TForm1::TakeDialogMessage(MSG& message) {
    return Version && Version->visible() && IsDialogMessageW(Version->hwnd(), &message);
}

void TForm1::FormCreate() {
    RegistrySettingsStore store;
    RestoreSettings(store, *settingsTarget_);
    engine_.PrintBanner();
}

void TForm1::FormDestroy() {
    if (formDestroyed_) return;
    formDestroyed_ = true;
    engine_.ReleaseUnitTable();
    RegistrySettingsStore store;
    SaveSettings(store, *settingsTarget_);
}

void TForm1::Guarded(const std::function<void()>& handler) {
    std::wstring message;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        message = WideFromMessage(error.what());
    } catch (...) {
        message = L"Unknown error";
    }
    ShowErrorBox(hwnd_, message + L".");
}

void TForm1::FormKeyDown(int key) {
    KeyOutcome outcome = commandLine_.KeyDown(key);
    switch (outcome.kind) {
        case KeyOutcome::Kind::Edited:
            ShowCommandLine();
            break;
        case KeyOutcome::Kind::Execute:
            engine_.ExecuteCommand(outcome.line);
            break;
        case KeyOutcome::Kind::Nothing:
            break;
    }
}

void TForm1::FormKeyUp(int key) {
    commandLine_.KeyUp(key);
}

void TForm1::Timer1Timer() {
    if (commandLine_.BlinkTick()) ShowCommandLine();
}

// Disabling the transcript takes the keyboard focus from it; the keys typed after the click go
// to the window and so to the command line.
void TForm1::outputMouseDown() {
    EnableWindow(output->hwnd(), FALSE);
    EnableWindow(output->hwnd(), TRUE);
    SetFocus(hwnd_);
}

void TForm1::AppendLine(const std::string& text) {
    output->AppendLine(text);
}

void TForm1::ClearTranscript() {
    output->Clear();
}

void TForm1::SetCommandLine(const std::string& text) {
    commandLine_.SetText(text);
    ShowCommandLine();
}

void TForm1::ShowCommandLine() {
    Label1->SetText(WideFromBytes(commandLine_.text()));
}

void TForm1::ShowUnitPair(const UnitPair& pair, bool held) {
    StatusBar1->ShowUnitPair(WideFromBytes(pair.from), WideFromBytes(pair.to), held);
}

void TForm1::ShowLastCommand(std::string_view line) {
    StatusBar1->ShowLastCommand(WideFromBytes(line));
}

// Queued, so that the running command finishes (its closing step included) before the window
// closes and the program ends.
void TForm1::Terminate() {
    PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void TForm1::Minimize() {
    ShowWindow(hwnd_, SW_MINIMIZE);
}

void TForm1::Save1Click() {
    SaveTranscript(engine_.ExtendWord2ToSaveName());
}

void TForm1::Close1Click() {
    Minimize();
}

void TForm1::exit1Click() {
    Terminate();
}

void TForm1::Command2Click() {
    ChooseFont(Control::Label1);
}

void TForm1::Output1Click() {
    ChooseFont(Control::output);
}

void TForm1::Command3Click() {
    ChooseBackColor(Control::Label1);
}

void TForm1::Output2Click() {
    ChooseBackColor(Control::output);
}

// Name, size and colours go back to the design; bold, italic and the other effects stay.
void TForm1::Default1Click() {
    for (Control control : {Control::Label1, Control::output}) {
        ControlLook& look = lookOf(control);
        look.SetFontName(WideFromBytes(designed::FontName));
        look.SetFontSize(designed::FontSize);
        look.SetFontColor(designed::FontColor);
        look.SetBackgroundColor(designed::BackgroundColor);
        ApplyLook(control);
    }
}

// Shown without waiting; a dialog already shown is left where it is.
void TForm1::Version1Click() {
    Version->Show();
}

void TForm1::Help2Click() {
    OpenHelp();
}

ControlLook& TForm1::lookOf(Control control) const {
    if (control == Control::Label1) return Label1->look();
    return output->look();
}

void TForm1::ApplyLook(Control control) {
    if (control == Control::Label1)
        Label1->Refresh();
    else
        output->ApplyLook();
}

// The target takes the dialog's whole font, style and colour included. The dialog keeps the
// font accepted in it for next time, whichever target it was for.
void TForm1::ChooseFont(Control control) {
    std::optional<DialogFont> chosen = AskFont(hwnd_, FontDialog1);
    if (!chosen) return;
    FontDialog1 = *chosen;
    lookOf(control).SetFont(chosen->font, chosen->color);
    ApplyLook(control);
}

void TForm1::ChooseBackColor(Control control) {
    std::optional<std::int32_t> chosen = AskColor(hwnd_, ColorDialog1);
    if (!chosen) return;
    ColorDialog1 = *chosen;
    lookOf(control).SetBackgroundColor(*chosen);
    ApplyLook(control);
}

void TForm1::SaveTranscript(const std::string& proposedName) {
    if (!proposedName.empty()) saveFileName_ = WideFromBytes(proposedName);
    std::optional<std::wstring> chosen = AskSaveFileName(hwnd_, saveFileName_);
    if (!chosen) return;
    saveFileName_ = *chosen;
    WriteTranscriptFile(Utf8FromWide(*chosen), output->lines());
    AppendLine(std::string(text::SaveCompleted));
    AppendLine("");
}

// The help window opens without waiting. A help file that cannot be found or read is reported
// in an error box, and the command that asked for help goes on to its end.
void TForm1::OpenHelp() {
    const std::wstring name = WideFromBytes(window_text::HelpFile);
    const std::vector<std::filesystem::path> folders = HelpSearchFolders();
    std::optional<std::filesystem::path> path = FindHelpFile(name, folders);
    if (!path) return ShowErrorBox(hwnd_, HelpFileNotFound(name, folders));
    std::wstring document;
    try {
        document = ReadHelpDocument(*path);
    } catch (const std::exception& error) {
        return ShowErrorBox(hwnd_, WideFromMessage(error.what()) + L".");
    }
    if (!helpWindow_) helpWindow_ = std::make_unique<HelpWindow>(dpi_);
    helpWindow_->Show(document);
}

// Panel1 (the command line) keeps its height at the top and the status bar its own at the
// bottom; Panel2 (the transcript) takes the rest. Each panel is a lowered one-pixel bevel
// around its control.
void TForm1::Layout() {
    if (!StatusBar1) return;
    StatusBar1->Resize(dpi_);
    RECT client;
    GetClientRect(hwnd_, &client);
    const int top = Scaled(Panel1Height);
    const int bottom = std::max(top, static_cast<int>(client.bottom) - StatusBar1->height());
    Place(Label1->hwnd(), Inside({0, 0, client.right, top}));
    Place(output->hwnd(), Inside({0, top, client.right, bottom}));
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void TForm1::PaintBevels() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd_, &paint);
    for (HWND control : {Label1->hwnd(), output->hwnd()}) {
        RECT area;
        GetWindowRect(control, &area);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&area), 2);
        InflateRect(&area, 1, 1);
        DrawEdge(dc, &area, BDR_SUNKENOUTER, BF_RECT);
    }
    EndPaint(hwnd_, &paint);
}

// Moved to a screen of another resolution: the suggested bounds, and fonts and bars to match.
void TForm1::ChangeDpi(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    Label1->look().SetDpi(dpi);
    output->look().SetDpi(dpi);
    ApplyLook(Control::Label1);
    ApplyLook(Control::output);
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
}

void TForm1::RunMenuCommand(int command) {
    if (MenuHandler handler = HandlerOf(command)) Guarded([this, handler] { (this->*handler)(); });
}

LRESULT CALLBACK TForm1::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = ObjectOf<TForm1>(hwnd, message, lParam);
    if (!form || !form->output) return DefWindowProcW(hwnd, message, wParam, lParam);
    return form->HandleMessage(message, wParam, lParam);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN: {
            const int key = static_cast<int>(wParam);
            Guarded([this, key] { FormKeyDown(key); });
            return 0;
        }
        case WM_KEYUP: {
            const int key = static_cast<int>(wParam);
            Guarded([this, key] { FormKeyUp(key); });
            return 0;
        }
        case WM_SYSCOMMAND:
            // Alt pressed and released alone (or F10) would move the keys into the menu bar, and
            // the next letters would open menus instead of reaching the command line.
            if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == 0) return 0;
            break;
        case WM_TIMER:
            if (wParam == BlinkTimer) Guarded([this] { Timer1Timer(); });
            return 0;
        case WM_COMMAND:
            if (lParam == 0) RunMenuCommand(LOWORD(wParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            if (reinterpret_cast<HWND>(lParam) == output->hwnd()) {
                HDC dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, output->look().textColorRef());
                SetBkColor(dc, output->look().backColorRef());
                return reinterpret_cast<LRESULT>(output->look().brush());
            }
            break;
        case WM_MOUSEWHEEL:  // the transcript scrolls wherever the keys are
            return SendMessageW(output->hwnd(), message, wParam, lParam);
        case WM_SIZE:
            Layout();
            return 0;
        case WM_PAINT:
            PaintBevels();
            return 0;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {Scaled(MinimumWidth), Scaled(MinimumHeight)};
            return 0;
        }
        case WM_DPICHANGED:
            ChangeDpi(HIWORD(wParam), *reinterpret_cast<RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            // The window goes whatever the save did: a failure is shown, not a reason to stay.
            Guarded([this] { FormDestroy(); });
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
