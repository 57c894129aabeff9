#pragma once

// console/: the Orvane window program, a thin Qt layer over the engine.
//
// TForm1 is the main window. It owns one orvane::Engine and carries out the ConsoleView through
// which the engine prints: the command display (CommandDisplay, Label1), the transcript
// (TranscriptView over a TranscriptModel of byte lines, output) and the status bar (StatusBar,
// StatusBar1), which shows the unit pair and the last command line. Keys take one road: the
// command display holds the keyboard focus for the window and passes every key on to it; a Qt key
// event becomes a Windows virtual-key code in the key layer (key_mapping.h) and goes to the
// CommandLine model (editor/command_line.h), which holds the line, the blink's phase, Shift and
// the history. The model answers with what happened: the window draws an edited line, and hands
// the line of an Enter to Engine::ExecuteCommand. The blink timer's ticks go the same way. The
// window keeps no copy of the line, knows nothing of parsing or arithmetic, and the engine reads
// nothing back from the window.
//
// Start: the constructor builds the widgets, loads "unit.dat" and runs FormCreate (restore the
// settings, print the banner). End: closing the window ("exit", the close box) runs FormDestroy
// (release the table, save the settings) while the event loop still runs, so that an error box
// has its window and its loop; the destructor only frees.
//
// The menu bar MainMenu1 (main_menu.h) runs the handlers below by name. The font and colour
// dialogs carry their own font and colour from one use to the next (FontDialog1, ColorDialog1);
// the version dialog (Version) is made hidden with the window and only ever shown or hidden;
// the help window is made on the first request for help and brought back by every later one.
//
// Every handler is entered through Guarded(): an exception that leaves it is shown in an error
// box titled "Orvane" (through the Desktop, which tests replace) and the program goes on, so no
// exception ever crosses Qt's event loop.
//
// Names: handlers and operations in the program's own mixed case (FormCreate, AppendLine,
// CreateWidgets), plain accessors in lower case (engine(), windowBounds()), Qt's overrides as
// Qt names them.

#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "console/font_choice.h"
#include "console/key_mapping.h"
#include "editor/command_line.h"
#include "engine/console_view.h"
#include "engine/engine.h"
#include "settings/settings_target.h"

class QFrame;
class QTimer;

namespace orvane {

class CommandDisplay;
class ConsoleAnnouncer;
class ControlLooks;
class Desktop;
class FormSettingsTarget;
class HelpWindow;
class StatusBar;
class TranscriptView;
class TVersion;

class TForm1 : public QMainWindow, public ConsoleView {
    Q_OBJECT

public:
    // Builds the window, reads the unit table (the working folder's "unit.dat", else the user's,
    // else the installed one) and runs FormCreate.
    explicit TForm1(Desktop& desktop, QWidget* parent = nullptr);
    ~TForm1() override;

    // Event handlers. They let exceptions through; the events reach them through Guarded().
    void FormCreate();
    // Runs once, as the window closes: releases the unit table, then saves the settings.
    void FormDestroy();
    void FormKeyDown(int key);
    void FormKeyUp(int key);
    // Ctrl+V, Shift+Insert and the command display's Paste: the clipboard's first line, typed.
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

    // The command line exactly as displayed, cursor mark included.
    const std::string& GetCommandLine() const { return commandLine_.text(); }

    const Engine& engine() const { return engine_; }
    CommandDisplay* commandDisplay() const { return Label1; }
    TranscriptView* transcript() const { return output; }
    StatusBar* statusPanels() const { return StatusBar1; }
    // The outer bounds of the window, as the settings keep them (outer_bounds.h).
    QRect windowBounds() const;
    void setWindowBounds(const QRect& outer);

    // The dialogs, for tests.
    TVersion* versionDialog() const { return Version; }
    HelpWindow* helpWindow() const { return helpWindow_; }
    const FontChoice& fontDialogFont() const { return FontDialog1; }
    std::int32_t colorDialogColor() const { return ColorDialog1; }
    // Where the help file is looked for (help_file.h); tests give folders of their own.
    void setHelpFolders(const QStringList& folders) { helpFolders_ = folders; }

    // Editor state, for tests.
    bool shiftDown() const { return commandLine_.shiftDown(); }
    bool cursorPhase() const { return commandLine_.cursorPhase(); }
    const C_DoubleLinkList& history() const { return commandLine_.history(); }
    QTimer* blinkTimer() const { return Timer1; }
    void setKeySource(KeySource source) { keySource_ = source; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void CreateWidgets();
    QFrame* CreatePanel(QWidget* content);
    void CreateStatusBar();
    void CreateTimer();
    void CreateMenus();
    void ClearConsoleAndLoadUnitTable();
    // Draws the command line as the model holds it.
    void ShowCommandLine();
    void RestoreSettings();
    void SaveSettings();
    // Runs a handler; an exception that leaves it is shown in the error box.
    void Guarded(const std::function<void()>& handler);
    int VirtualKeyOf(const QKeyEvent& event) const;
    void ChooseFont(Control control);
    void ChooseBackColor(Control control);
    void ShowHelpError(const QString& message);

    Desktop& desktop_;
    Engine engine_;
    CommandLine commandLine_;  // the line, the blink's phase, Shift and the History
    bool formDestroyed_ = false;
    KeySource keySource_;
    std::unique_ptr<ControlLooks> looks_;  // fonts and colours of Label1 and output
    std::unique_ptr<FormSettingsTarget> settingsTarget_;
    std::unique_ptr<ConsoleAnnouncer> announcer_;  // tells screen readers of the console's changes
    QString saveFileName_;                         // the save dialog's file name, kept from one save to the next
    FontChoice FontDialog1;                        // the font dialog's own font
    std::int32_t ColorDialog1 = color::clBlack;    // the colour dialog's own colour
    QStringList helpFolders_;

    QFrame* Panel1 = nullptr;
    CommandDisplay* Label1 = nullptr;
    QFrame* Panel2 = nullptr;
    TranscriptView* output = nullptr;
    StatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    TVersion* Version = nullptr;
    HelpWindow* helpWindow_ = nullptr;
};

}  // namespace orvane
