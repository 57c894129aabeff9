#pragma once

// win32/: the Orvane window for Windows, a thin layer over the Win32 API and the engine.
//
// TForm1 is the main window. It owns one orvane::Engine and carries out the ConsoleView through
// which the engine prints: the command display (CommandDisplay, Label1), the transcript
// (TranscriptEdit, a read-only multi-line edit control, output) and the status bar (StatusBar,
// StatusBar1). Keys arrive as Windows virtual-key codes with WM_KEYDOWN and WM_KEYUP and take
// the same road as in the Linux window: the CommandLine model (editor/command_line.h) holds the
// line, the blink's phase, Shift and the history; the window draws the line it answers with, and
// hands the line of an Enter to Engine::ExecuteCommand.
//
// Start: the constructor builds the window, loads the unit table and runs FormCreate (restore
// the settings from the registry, print the banner). End: WM_CLOSE ("exit", File > Exit, the
// close box) runs FormDestroy (release the table, save the settings) while the window still
// stands, then destroys it and ends the message loop.
//
// Every handler is entered through Guarded(): an exception that leaves it is shown in an error
// box titled "Orvane" and the program goes on.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "editor/command_line.h"
#include "engine/console_view.h"
#include "engine/engine.h"
#include "settings/settings_target.h"
#include "win32/common_dialogs.h"

namespace orvane::win32 {

class CommandDisplay;
class ControlLook;
class FormSettingsTarget;
class HelpWindow;
class StatusBar;
class TranscriptEdit;
class TVersion;

class TForm1 : public ConsoleView {
public:
    // The smallest outer size the controls fit in, at 96 dots per inch.
    static constexpr int MinimumWidth = 160, MinimumHeight = 140;

    // Builds the window (hidden), reads the unit table and runs FormCreate.
    TForm1();
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Shows the window as the program starts it.
    void Show(int how);
    // Whether `message` was for a dialog of the window's own (the version dialog) and is done.
    bool TakeDialogMessage(MSG& message);

    // Event handlers. They let exceptions through; the events reach them through Guarded().
    void FormCreate();
    void FormDestroy();
    void FormKeyDown(int key);
    void FormKeyUp(int key);
    void Timer1Timer();
    void outputMouseDown();
    // The menu handlers; the "save" and "help" commands come to the first and the last.
    void Save1Click();
    void Close1Click();
    void exit1Click();
    void Command2Click();
    void Output1Click();
    void Command3Click();
    void Output2Click();
    void Default1Click();
    void Version1Click();
    void Help2Click();

    // ConsoleView.
    void AppendLine(const std::string& text) override;
    void ClearTranscript() override;
    void SetCommandLine(const std::string& text) override;
    void ShowUnitPair(const UnitPair& pair, bool held) override;
    void ShowLastCommand(std::string_view line) override;
    void Terminate() override;
    void Minimize() override;
    void SaveTranscript(const std::string& proposedName) override;
    void OpenHelp() override;

    // The command line exactly as displayed, cursor mark included.
    const std::string& GetCommandLine() const { return commandLine_.text(); }

    HWND hwnd() const { return hwnd_; }
    int dpi() const { return dpi_; }
    Engine& engine() { return engine_; }
    const Engine& engine() const { return engine_; }
    ControlLook& lookOf(Control control) const;
    // Draws the control again in its look.
    void ApplyLook(Control control);
    TranscriptEdit& transcript() const { return *output; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void ClearConsoleAndLoadUnitTable();
    // Draws the command line as the model holds it.
    void ShowCommandLine();
    void Layout();
    void PaintBevels();
    void ChangeDpi(int dpi, const RECT& suggested);
    void RunMenuCommand(int command);
    // Runs a handler; an exception that leaves it is shown in the error box.
    void Guarded(const std::function<void()>& handler);
    void ChooseFont(Control control);
    void ChooseBackColor(Control control);
    int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

    HWND hwnd_ = nullptr;
    int dpi_;
    Engine engine_;
    bool formDestroyed_ = false;
    CommandLine commandLine_;    // the line, the blink's phase, Shift and the History
    std::wstring saveFileName_;  // the save dialog's file name, kept from one save to the next
    DialogFont FontDialog1;      // the font dialog's own font
    std::int32_t ColorDialog1;   // the colour dialog's own colour

    std::unique_ptr<CommandDisplay> Label1;
    std::unique_ptr<TranscriptEdit> output;
    std::unique_ptr<StatusBar> StatusBar1;
    std::unique_ptr<TVersion> Version;
    std::unique_ptr<HelpWindow> helpWindow_;
    std::unique_ptr<FormSettingsTarget> settingsTarget_;
};

}  // namespace orvane::win32
