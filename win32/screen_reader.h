#pragma once

// Screen readers and Orvane.exe: the window's part of what the console (window/
// reader_announcer.h) decides they hear, in Microsoft Active Accessibility's terms.
//
// Objects: the command display answers WM_GETOBJECT with editable text named "Command line"
// (CommandLineAccessible) and with its caret where the mark is drawn (CaretAccessible); the
// status bar with its panels by name (StatusBarAccessible); the transcript's edit control with
// the system's object for it, named "Transcript" (NamedAccessible). A hidden system caret
// follows the mark too, for readers and magnifiers that follow the system's caret.
//
// Events, raised with NotifyWinEvent: a change of the command line is a value change of the
// command display (with its caret's new place); a command's outcome (the result line, or every
// line of a refusal) is the name of the display's one child, a polite live region, which
// readers speak as it changes (EVENT_OBJECT_LIVEREGIONCHANGED) without being the focus and
// without any setting of theirs; the focus on the command line when the keys come back; a name
// change of each status panel that shows something else.
//
// Cost: nothing is gathered until a reader has asked the window for one of its objects and
// while events have a listener (IsWinEventHookInstalled). COM is started, and the live region
// declared, only when a reader first asks.

#include <windows.h>
// After windows.h, which declares what it uses:
#include <oleacc.h>

#include <initializer_list>
#include <string>

#include "window/reader_view.h"

namespace orvane {
class ConsoleWindow;
}

namespace orvane::win32 {

class CaretAccessible;
class CommandDisplay;
class CommandLineAccessible;
class NamedAccessible;
class StatusBar;
class StatusBarAccessible;
class TranscriptEdit;

class ScreenReader : public ReaderView {
public:
    ScreenReader(const ConsoleWindow& console, const CommandDisplay& display, const TranscriptEdit& transcript,
                 const StatusBar& bar);
    ~ScreenReader() override;
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // ReaderView.
    bool Listening() const override;
    void Announce(const Announcement& announcement) override;
    void AnnounceFocus() override;

    // The display shows another line: the system's caret goes where the mark is.
    void CommandLineShown();
    // These status panels show another text or look.
    void PanelsChanged(std::initializer_list<int> panels);

    // Whether a reader has asked for one of the window's objects.
    bool asked() const { return asked_; }

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    LRESULT GetObject(HWND hwnd, WPARAM flags, LPARAM object);
    void StartCom();
    void Let(HWND hwnd);
    void PlaceCaret() const;
    std::wstring SpokenLine() const;

    const ConsoleWindow& console_;
    const CommandDisplay& display_;
    HWND displayHwnd_, transcriptHwnd_, barHwnd_;
    const StatusBar& bar_;
    bool asked_ = false;
    bool comStarted_ = false;
    IAccPropServices* annotations_ = nullptr;  // declares the live region, where the system can
    std::wstring outcome_;
    CommandLineAccessible* commandLine_ = nullptr;
    CaretAccessible* caret_ = nullptr;
    StatusBarAccessible* statusBar_ = nullptr;
    NamedAccessible* transcript_ = nullptr;
};

}  // namespace orvane::win32
