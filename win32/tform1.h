#pragma once

// win32/: the Orvane window for Windows, a thin Win32 view over the console of window/.
//
// TForm1 is the main window. It builds the controls and carries out the WindowView that the
// console (ConsoleWindow, window/console_window.h) draws through: the command display
// (CommandDisplay, Label1), the transcript (TranscriptEdit, a read-only multi-line edit control,
// output) and the status bar (StatusBar, StatusBar1). It owns the console and hands it every
// event by the program's names: WM_KEYDOWN and WM_KEYUP bring Windows virtual-key codes, which go
// to FormKeyDown (with Ctrl, Shift and Alt as held, for the paste chords) and FormKeyUp; the
// blink timer's ticks go to Timer1Timer, the menu commands (main_menu.h) to their handlers,
// WM_CLOSE to FormDestroy, each through the console's Guarded. What the window remembers, and
// what any key or command does, is the console's; here is only what Win32 must do: controls and
// layout, the screen's resolution, the dialogs (CommonDialogs), the help window and what screen
// readers find and hear (ScreenReader). The command display holds the keyboard focus and hands
// every key message on to this window.
//
// Start: the constructor builds the window (hidden), opens the console (its empty start, the
// caption, the unit table) and runs FormCreate, which restores the settings from the registry.
// End: WM_CLOSE ("exit", File > Exit, the close box) runs FormDestroy while the window still
// stands, then destroys it and ends the message loop.

#include <windows.h>

#include <memory>
#include <string>

#include "win32/common_dialogs.h"
#include "window/console_window.h"
#include "window/window_view.h"

namespace orvane::win32 {

class CommandDisplay;
class HelpWindow;
class ScreenReader;
class StatusBar;
class TranscriptEdit;
class TVersion;

class TForm1 : public WindowView {
public:
    // The smallest outer size the controls fit in, at 96 dots per inch.
    static constexpr int MinimumWidth = 160, MinimumHeight = 140;

    // Builds the window (hidden) and opens its console, which reads the unit table and runs
    // FormCreate.
    TForm1();
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Shows the window as the program starts it.
    void Show(int how);
    // Whether `message` was for a window of the form's own that takes it here (the version
    // dialog, the help window's keys) and is done.
    bool TakeDialogMessage(MSG& message);

    ConsoleWindow& console() { return console_; }
    HWND hwnd() const { return hwnd_; }
    TranscriptEdit& transcript() const { return *output; }
    ScreenReader& screenReader() const { return *reader_; }

    // WindowView.
    void ShowCommandLine(const std::string& text, const std::string& spoken) override;
    void AppendLine(std::string_view line) override;
    void ClearTranscript() override;
    void ShowUnitPair(const std::string& from, const std::string& to, bool held) override;
    void ShowLastCommand(std::string_view line) override;
    void ShowLook(Control control, const ControlLook& look) override;
    void SetCaption(std::string_view caption) override;
    void Close() override;
    void Minimize() override;
    void ShowVersionDialog() override;
    void ShowHelp(const std::string& markdown, const std::filesystem::path& folder) override;
    void GiveKeysToCommandLine() override;
    std::string ClipboardText() const override;
    Rect OuterBounds() const override;
    void SetOuterBounds(const Rect& outer) override;
    Size MinimumOuterSize() const override;
    std::vector<Rect> ScreenAreas() const override;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void Layout();
    void ChangeDpi(int dpi, const RECT& suggested);
    void RunMenuCommand(int command);
    int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

    HWND hwnd_ = nullptr;
    int dpi_;
    CommonDialogs dialogs_;
    ConsoleWindow console_;
    std::unique_ptr<CommandDisplay> Label1;
    std::unique_ptr<TranscriptEdit> output;
    std::unique_ptr<StatusBar> StatusBar1;
    std::unique_ptr<TVersion> Version;
    std::unique_ptr<HelpWindow> helpWindow_;
    std::unique_ptr<ScreenReader> reader_;
};

}  // namespace orvane::win32
