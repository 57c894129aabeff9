#include "win32/screen_reader.h"

#include <commctrl.h>

#include "win32/caret_accessible.h"
#include "win32/command_display.h"
#include "win32/command_line_accessible.h"
#include "win32/named_accessible.h"
#include "win32/status_bar.h"
#include "win32/status_bar_accessible.h"
#include "win32/transcript_edit.h"
#include "win32/wide_text.h"
#include "window/announcement.h"
#include "window/console_window.h"
#include "window/reader_names.h"

namespace orvane::win32 {
namespace {

constexpr UINT_PTR SubclassId = 0x5244;

// UI Automation's live setting, which its proxy for Active Accessibility takes from an
// annotation of the object: polite, spoken once the reader has said what it was saying.
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long PoliteLiveSetting = 1;

// WM_GETOBJECT's object id, which comes as a DWORD in a wider LPARAM.
LONG ObjectId(LPARAM object) {
    return static_cast<LONG>(static_cast<DWORD>(object));
}

template <class Object>
void Disconnect(Object*& object) {
    if (!object) return;
    object->Disconnect();
    object->Release();
    object = nullptr;
}

}  // namespace

ScreenReader::ScreenReader(const ConsoleWindow& console, const CommandDisplay& display,
                           const TranscriptEdit& transcript, const StatusBar& bar)
    : console_(console),
      display_(display),
      displayHwnd_(display.hwnd()),
      transcriptHwnd_(transcript.hwnd()),
      barHwnd_(bar.hwnd()),
      bar_(bar) {
    for (HWND hwnd : {displayHwnd_, transcriptHwnd_, barHwnd_})
        SetWindowSubclass(hwnd, SubclassProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
}

ScreenReader::~ScreenReader() {
    for (HWND hwnd : {displayHwnd_, transcriptHwnd_, barHwnd_})
        if (hwnd) Let(hwnd);
    if (annotations_) annotations_->Release();
    if (comStarted_) CoUninitialize();
}

// The window goes: readers that still hold its objects are told so.
void ScreenReader::Let(HWND hwnd) {
    if (hwnd == displayHwnd_) {
        if (annotations_) {
            const MSAAPROPID live = LiveSettingProperty;
            annotations_->ClearHwndProps(hwnd, OBJID_CLIENT, CommandLineAccessible::Outcome, &live, 1);
        }
        Disconnect(commandLine_);
        Disconnect(caret_);
        displayHwnd_ = nullptr;
    } else if (hwnd == transcriptHwnd_) {
        Disconnect(transcript_);
        transcriptHwnd_ = nullptr;
    } else if (hwnd == barHwnd_) {
        Disconnect(statusBar_);
        barHwnd_ = nullptr;
    }
    RemoveWindowSubclass(hwnd, SubclassProc, SubclassId);
}

bool ScreenReader::Listening() const {
    return asked_ && IsWinEventHookInstalled(EVENT_OBJECT_VALUECHANGE);
}

// A command's outcome is the live region's new name. The command line it left is no news: a
// value change told with it would only have readers say "blank" over the outcome.
void ScreenReader::Announce(const Announcement& said) {
    if (!displayHwnd_) return;
    if (said.kind == Announcement::Kind::Lines) {
        outcome_ = WideFromBytes(said.SpokenLines());
        if (!outcome_.empty())
            NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, displayHwnd_, OBJID_CLIENT, CommandLineAccessible::Outcome);
    } else {
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, displayHwnd_, OBJID_CLIENT, CHILDID_SELF);
    }
    NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, displayHwnd_, OBJID_CARET, CHILDID_SELF);
}

void ScreenReader::AnnounceFocus() {
    if (!displayHwnd_ || GetFocus() != displayHwnd_ || !IsWinEventHookInstalled(EVENT_OBJECT_FOCUS)) return;
    NotifyWinEvent(EVENT_OBJECT_FOCUS, displayHwnd_, OBJID_CLIENT, CHILDID_SELF);
}

void ScreenReader::CommandLineShown() {
    PlaceCaret();
}

void ScreenReader::PanelsChanged(std::initializer_list<int> panels) {
    if (!barHwnd_ || !Listening()) return;
    for (int panel : panels)
        if (const long child = StatusBarAccessible::ChildOfPanel(panel))
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, barHwnd_, OBJID_CLIENT, child);
}

std::wstring ScreenReader::SpokenLine() const {
    return WideFromBytes(console_.commandLine().textWithoutMark());
}

// The system's caret is never shown (the display draws its mark); it is there to be followed.
void ScreenReader::PlaceCaret() const {
    if (!displayHwnd_ || GetFocus() != displayHwnd_) return;
    const RECT caret = display_.CaretAfter(SpokenLine());
    SetCaretPos(caret.left, caret.top);
}

// Readers ask from their own process: COM carries the objects there. A system without
// annotations (Wine) leaves the live region undeclared to UI Automation; readers of Active
// Accessibility hear its event all the same.
void ScreenReader::StartCom() {
    if (asked_) return;
    asked_ = true;
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    comStarted_ = SUCCEEDED(started);  // otherwise COM runs already, in another mode, and is not ours to end
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&annotations_))))
        return;
    VARIANT polite;
    VariantInit(&polite);
    polite.vt = VT_I4;
    polite.lVal = PoliteLiveSetting;
    annotations_->SetHwndProp(displayHwnd_, OBJID_CLIENT, CommandLineAccessible::Outcome, LiveSettingProperty, polite);
}

LRESULT ScreenReader::GetObject(HWND hwnd, WPARAM flags, LPARAM object) {
    const LONG id = ObjectId(object);
    if (id != OBJID_CLIENT && id != OBJID_CARET) return 0;
    if (hwnd == displayHwnd_ && id == OBJID_CLIENT) {
        StartCom();
        if (!commandLine_)
            commandLine_ = new CommandLineAccessible(
                hwnd, [this] { return SpokenLine(); }, outcome_);
        return commandLine_->Answer(flags);
    }
    if (hwnd == displayHwnd_ && id == OBJID_CARET) {
        StartCom();
        if (!caret_) caret_ = new CaretAccessible(hwnd, [this] { return display_.CaretAfter(SpokenLine()); });
        return caret_->Answer(flags);
    }
    if (hwnd == barHwnd_ && id == OBJID_CLIENT) {
        StartCom();
        if (!statusBar_) statusBar_ = new StatusBarAccessible(bar_);
        return statusBar_->Answer(flags);
    }
    if (hwnd == transcriptHwnd_ && id == OBJID_CLIENT) {
        StartCom();
        if (!transcript_) {
            IAccessible* standard = nullptr;
            if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, IID_IAccessible,
                                                 reinterpret_cast<void**>(&standard))))
                return 0;
            transcript_ = new NamedAccessible(hwnd, standard, WideFromUtf8(reader_name::Transcript));
            standard->Release();
        }
        return transcript_->Answer(flags);
    }
    return 0;
}

LRESULT CALLBACK ScreenReader::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR self) {
    auto* reader = reinterpret_cast<ScreenReader*>(self);
    switch (message) {
        case WM_GETOBJECT:
            if (const LRESULT answer = reader->GetObject(hwnd, wParam, lParam)) return answer;
            break;
        case WM_SETFOCUS:
            if (hwnd == reader->displayHwnd_) {
                const RECT caret = reader->display_.CaretAfter(reader->SpokenLine());
                CreateCaret(hwnd, nullptr, caret.right - caret.left, caret.bottom - caret.top);
                SetCaretPos(caret.left, caret.top);
            }
            break;
        case WM_KILLFOCUS:
            if (hwnd == reader->displayHwnd_) DestroyCaret();
            break;
        case WM_NCDESTROY:
            reader->Let(hwnd);
            break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace orvane::win32
