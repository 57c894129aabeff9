#pragma once

// console/: the Orvane window program, a thin Qt view over the console of window/.
//
// TForm1 is the main window. It builds the widgets and carries out the WindowView that the
// console (ConsoleWindow, window/console_window.h) draws through: the command display
// (CommandDisplay, Label1), the transcript (TranscriptView over the console's lines, output)
// and the status bar (StatusBar, StatusBar1). It owns the console, and hands it every event by
// the program's names: a Qt key event becomes a Windows virtual-key code in the key layer
// (key_mapping.h) and goes to FormKeyDown with the modifiers held; the blink timer's ticks go to
// Timer1Timer, the menu items (main_menu.h) to their handlers, the close box to FormDestroy,
// each through the console's Guarded. What the window remembers, and what any key or command
// does, is the console's; here is only what Qt must do: widgets and layout, the key layer, the
// screen readers (ConsoleAnnouncer and the accessible interfaces), the dialogs (QtDesktop) and
// the help window.
//
// Start: the constructor builds the widgets, opens the console (its empty start, the caption,
// the unit table) and runs FormCreate. End: closing the window ("exit", the close box) runs
// FormDestroy while the event loop still runs, so that an error box has its window and its
// loop; the destructor only frees.
//
// Names: Qt's overrides and widgets' own operations as Qt names them, the view's operations in
// the program's mixed case.

#include <QMainWindow>
#include <QRect>
#include <memory>
#include <string>

#include "console/key_mapping.h"
#include "window/console_window.h"
#include "window/window_view.h"

class QFrame;
class QTimer;

namespace orvane {

class CommandDisplay;
class ConsoleAnnouncer;
class HelpWindow;
class StatusBar;
class TranscriptView;
class TVersion;
class WindowDialogs;

class TForm1 : public QMainWindow, public WindowView {
    Q_OBJECT

public:
    // Builds the window and opens its console, which reads the unit table and runs FormCreate.
    // The dialogs are Qt's own (QtDesktop) unless others are given.
    explicit TForm1(WindowDialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    ConsoleWindow& console() { return console_; }
    const ConsoleWindow& console() const { return console_; }
    CommandDisplay* commandDisplay() const { return Label1; }
    TranscriptView* transcript() const { return output; }
    StatusBar* statusPanels() const { return StatusBar1; }
    TVersion* versionDialog() const { return Version; }
    HelpWindow* helpWindow() const { return helpWindow_; }
    QTimer* blinkTimer() const { return Timer1; }
    void setKeySource(KeySource source) { keySource_ = source; }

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
    int VirtualKeyOf(const QKeyEvent& event) const;

    std::unique_ptr<WindowDialogs> ownDialogs_;
    ConsoleWindow console_;
    KeySource keySource_;
    std::unique_ptr<ConsoleAnnouncer> announcer_;  // tells screen readers of the console's changes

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
