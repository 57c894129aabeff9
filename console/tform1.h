#pragma once

// console/: the Orvane window program, a thin Qt layer over the engine.
//
// TForm1 is the main window. It owns one orvane::Engine and carries out the ConsoleView through
// which the engine prints: the command display (CommandDisplay, Label1), the transcript
// (TranscriptView over a TranscriptModel of byte lines, output) and the status bar (StatusBar,
// StatusBar1). Keys take one road: a Qt key event becomes a Windows virtual-key code in the key
// layer (key_mapping.h), the pure rules of line_editing.h turn it into the new command line, and
// Enter records the line in the history (C_DoubleLinkList) and hands it to
// Engine::ExecuteCommand, which reads it back through GetCommandLine and prints through
// ConsoleView. The window itself knows nothing of parsing or arithmetic.
//
// Every handler is entered through Guarded(): an exception that leaves it is shown in an error
// box titled "Orvane" (through the Desktop, which tests replace) and the program goes on, so no
// exception ever crosses Qt's event loop.

#include <QMainWindow>
#include <QRect>
#include <functional>
#include <string>

#include "console/c_double_link_list.h"
#include "console/form_settings_target.h"
#include "console/key_mapping.h"
#include "engine/console_view.h"
#include "engine/engine.h"

class QFrame;
class QTimer;

namespace orvane {

class CommandDisplay;
class Desktop;
class StatusBar;
class TranscriptView;

class TForm1 : public QMainWindow, public ConsoleView {
    Q_OBJECT

public:
    // Builds the window, reads "unit.dat" from the working folder and runs FormCreate.
    explicit TForm1(Desktop& desktop, QWidget* parent = nullptr);
    // Runs FormDestroy (if it has not run yet) while the controls still hold their last state.
    ~TForm1() override;

    // Event handlers. They let exceptions through; the events reach them through Guarded().
    void FormCreate();
    void FormDestroy();
    void FormKeyDown(int key);
    void FormKeyUp(int key);
    void Timer1Timer();
    void outputMouseDown();

    // ConsoleView.
    void AppendLine(const std::string& text) override;
    void ClearTranscript() override;
    std::string GetCommandLine() const override;
    void SetCommandLine(const std::string& text) override;
    void SetPanelText(int panel, const std::string& text) override;
    void SetPanelBevel(int panel, Bevel bevel) override;
    void Terminate() override;
    void Minimize() override;
    void Save1Click(const std::string& proposedName) override;
    void Help2Click() override;

    // What the settings restore and save reach.
    Engine& engine() { return engine_; }
    CommandDisplay* commandDisplay() const { return Label1; }
    TranscriptView* transcript() const { return output; }
    StatusBar* statusPanels() const { return StatusBar1; }
    // The outer bounds of the window: its position, and its client size with the designed frame.
    QRect windowBounds() const;
    void setWindowBounds(const QRect& outer);
    void centerOnScreen();

    // Editor state, for tests.
    bool shiftDown() const { return ShiftDown; }
    bool cursorPhase() const { return CursorPhase; }
    const C_DoubleLinkList& history() const { return History; }
    QTimer* blinkTimer() const { return Timer1; }
    void setKeySource(KeySource source) { keySource_ = source; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createWidgets();
    QFrame* createPanel(QWidget* content);
    void createStatusBar();
    void createTimer();
    void constructorBody();
    void RestoreSettings();
    void SaveSettings();
    // Runs a handler; an exception that leaves it is shown in the error box.
    void Guarded(const std::function<void()>& handler);
    int VirtualKeyOf(const QKeyEvent& event) const;

    Desktop& desktop_;
    Engine engine_;
    C_DoubleLinkList History;
    bool ShiftDown = false;
    bool CursorPhase = true;
    bool formDestroyed_ = false;
    KeySource keySource_;
    FormSettingsTarget settingsTarget_{*this};
    QString saveFileName_;  // the save dialog's file name, kept from one save to the next

    QFrame* Panel1 = nullptr;
    CommandDisplay* Label1 = nullptr;
    QFrame* Panel2 = nullptr;
    TranscriptView* output = nullptr;
    StatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
};

}  // namespace orvane
