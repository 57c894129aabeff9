#pragma once

// window/: the window's behaviour once, with no toolkit: what the Qt window (console/) and
// Orvane.exe (win32/) both do, each of them a thin view over it.
//
// ConsoleWindow is the console that a main window shows. It is the engine's ConsoleView and
// owns what the window remembers: the Engine, the CommandLine being typed (editor/), the
// transcript's lines (TranscriptBuffer), the looks of the command line and the transcript, the
// dialogs' own font and colour, and the save dialog's file name. The window that draws it
// carries out a WindowView (window_view.h) and WindowDialogs (window_dialogs.h) and passes its
// events on by the program's names for them:
//
//     key ──> window's key layer (virtual-key code) ──> FormKeyDown ──> CommandLine
//         ──> Engine::ExecuteCommand ──> ConsoleView (here) ──> WindowView ──> widgets
//
// Start: the window builds its controls, then calls Open() (the console drawn empty, the
// caption, the unit table read) and FormCreate() (restore the settings, print the banner).
// End: the window's closing event runs FormDestroy() (release the table, save the settings)
// while the window still stands; Close() asks the window for that event.
//
// Every handler lets its exceptions through; the window enters each through Guarded(), which
// shows an exception that leaves it in the error box, so that the program goes on and no
// exception crosses a toolkit's event loop. The menu bar is a table of the handlers
// (main_menu.h). What screen readers hear of the console is decided here too
// (ReaderAnnouncer), told once each handler has run; each window delivers it (ReaderView).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/command_line.h"
#include "engine/console_view.h"
#include "engine/engine.h"
#include "engine/transcript_buffer.h"
#include "settings/settings_store.h"
#include "window/control_look.h"
#include "window/form_settings_target.h"
#include "window/reader_announcer.h"

namespace orvane {

class ReaderView;
class WindowDialogs;
class WindowView;

// The modifier keys held with a key, which only the paste chords look at.
struct HeldKeys {
    bool control = false;
    bool shift = false;
    bool alt = false;
};

class ConsoleWindow : public ConsoleView {
public:
    // Opens the settings store: in the window the registry or the INI file, in tests a fake.
    using StoreOpener = std::function<std::unique_ptr<SettingsStore>()>;

    // Calls nothing of the view yet. `decimalSeparator` is the user's, in the engine's bytes;
    // `dpi` the screen's, for the font dialog's own font, whose height is given in pixels.
    ConsoleWindow(WindowView& view, WindowDialogs& dialogs, StoreOpener openStore, std::string decimalSeparator,
                  double dpi);

    // Once the window's controls stand: the console drawn empty, with its caption and its
    // controls' designed looks, then the unit table read (its error lines, or its skipped
    // records, printed). Hold mode and Shift start off whatever the table did.
    void Open();

    // Event handlers. They let exceptions through; the events reach them through Guarded().
    // FormCreate restores the settings and prints the banner; FormDestroy runs once, as the
    // window closes: it releases the unit table, then saves the settings.
    void FormCreate();
    void FormDestroy();
    // A key went down: a paste chord (Ctrl+V, Shift+Insert) pastes; every other key goes to
    // the command line, whose Enter executes the line.
    void FormKeyDown(int key, HeldKeys held = {});
    void FormKeyUp(int key);
    // The clipboard's first line, typed: the paste chords and the command display's Paste.
    void PasteClick();
    void Timer1Timer();
    void outputMouseDown();
    // The menu handlers. File > Save and Help > Help; the "save" and "help" commands come the
    // same way.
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
    // The keys are back on the command line: the window was activated (a dialog that closed
    // included), a menu closed. Screen readers hear that the command line has the focus.
    void FormActivate();
    void MenuClosed();

    // Runs a handler; an exception that leaves it is shown in the error box.
    void Guarded(const std::function<void()>& handler);

    // ConsoleView.
    void AppendLine(const std::string& text) override;
    void AppendResult(const std::string& text) override;
    void ClearTranscript() override;
    void SetCommandLine(const std::string& text) override;
    void ShowUnitPair(const UnitPair& pair, bool held) override;
    void ShowLastCommand(std::string_view line) override;
    void Terminate() override;
    void Minimize() override;
    void SaveTranscript(const std::string& proposedName) override;
    void OpenHelp() override;

    // A control's look, and a change of it, which the view is told of.
    const ControlLook& look(Control control) const { return looks_[static_cast<std::size_t>(control)]; }
    void SetLook(Control control, ControlLook look);

    const Engine& engine() const { return engine_; }
    const CommandLine& commandLine() const { return commandLine_; }
    const TranscriptBuffer& transcript() const { return transcript_; }
    // The dialogs' own state, carried from one use to the next.
    const FontChoice& fontDialogFont() const { return FontDialog1; }
    std::int32_t colorDialogColor() const { return ColorDialog1; }
    const std::string& saveFileName() const { return saveFileName_; }
    // What the window does for screen readers; ReaderAnnouncer decides what they are told.
    void setReaderView(ReaderView* view) { announcer_.setView(view); }
    // Where the help file is looked for (help_file.h); tests give folders of their own.
    void setHelpFolders(std::vector<std::filesystem::path> folders) { helpFolders_ = std::move(folders); }

private:
    void ClearConsole();
    void ShowCommandLine();
    void ChooseFont(Control control);
    void ChooseBackColor(Control control);

    WindowView& view_;
    WindowDialogs& dialogs_;
    StoreOpener openStore_;
    Engine engine_;
    CommandLine commandLine_;  // the line, the blink's phase, Shift and the History
    TranscriptBuffer transcript_;
    std::array<ControlLook, 2> looks_;  // of Label1 and output
    FormSettingsTarget settingsTarget_;
    bool formDestroyed_ = false;
    std::string saveFileName_;                   // the save dialog's, kept from one save to the next
    FontChoice FontDialog1;                      // the font dialog's own font
    std::int32_t ColorDialog1 = color::clBlack;  // the colour dialog's own colour
    std::vector<std::filesystem::path> helpFolders_;
    ReaderAnnouncer announcer_;  // hears of the line's and the transcript's changes
};

}  // namespace orvane
