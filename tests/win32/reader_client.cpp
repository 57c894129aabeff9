// A screen reader's view of Orvane.exe, as a Windows reader gets it: Microsoft Active
// Accessibility from another process. It listens to the events of every process out of context
// (SetWinEventHook) from before Orvane.exe starts, reads the objects the events name
// (AccessibleObjectFromEvent) as a reader does, and answers the steps its script
// (reader_check.sh) asks for on its standard input, one line each, with a line that starts with
// "ok" or "FAIL":
//   attach                a reader comes to a window already open: it asks for the command line
//                         and from then on reads every event's object (benchmarks)
//   window                the command display, its caret, the transcript and the status bar read
//                         as the window starts: roles, names, values, states, locations; and the
//                         focus on the command line
//   mark                  the events so far are past: the next step looks at the ones after
//   values COUNT TEXT     COUNT value changes of the command line (one per key), the line then
//                         reading TEXT, and no outcome
//   outcome TEXT          one outcome, its text TEXT ("\n" between lines)
//   focus                 the focus back on the command line
//   dialog TITLE          the names of a dialog's parts, " | " between them
//   panels                the status panels' names, " | " between them
//   quit
// A step waits for its events for up to a minute (Wine on a loaded machine is slow), then for
// one quiet second, so that any event that should not be there has come too.

#include <windows.h>
// After windows.h, which declares what they use:
#include <oleacc.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr UINT StepMessage = WM_APP + 1;
constexpr auto Patience = std::chrono::seconds(60);
constexpr auto Quiet = std::chrono::seconds(1);

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// "\n" in a step's text stands for a line break.
std::string Unescaped(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            plain += '\n';
            ++i;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string Escaped(const std::string& text) {
    std::string shown;
    for (char c : text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    return shown;
}

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

// An object as a reader reads it.
struct Read {
    bool found = false;
    long role = 0, state = 0;
    std::string name, value;
    RECT location{};
    long children = 0;
};

VARIANT Child(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

std::string TextOf(BSTR text) {
    std::string utf8 = text ? Utf8(std::wstring(text, SysStringLen(text))) : std::string();
    SysFreeString(text);
    return utf8;
}

Read ReadObject(IAccessible* object, long id) {
    Read read;
    if (!object) return read;
    read.found = true;
    const VARIANT child = Child(id);
    BSTR text = nullptr;
    if (object->get_accName(child, &text) == S_OK) read.name = TextOf(text);
    text = nullptr;
    if (object->get_accValue(child, &text) == S_OK) read.value = TextOf(text);
    VARIANT answer;
    VariantInit(&answer);
    if (SUCCEEDED(object->get_accRole(child, &answer)) && answer.vt == VT_I4) read.role = answer.lVal;
    VariantInit(&answer);
    if (SUCCEEDED(object->get_accState(child, &answer)) && answer.vt == VT_I4) read.state = answer.lVal;
    long left = 0, top = 0, width = 0, height = 0;
    if (SUCCEEDED(object->accLocation(&left, &top, &width, &height, child)))
        read.location = {left, top, left + width, top + height};
    if (id == CHILDID_SELF) object->get_accChildCount(&read.children);
    return read;
}

IAccessible* ObjectOf(HWND hwnd, LONG id) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(id), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

Read ReadWindow(HWND hwnd, LONG id) {
    IAccessible* object = ObjectOf(hwnd, id);
    Read read = ReadObject(object, CHILDID_SELF);
    if (object) object->Release();
    return read;
}

// The names of an object's children, simple ones and objects of their own alike.
std::vector<std::string> ChildNames(IAccessible* object) {
    std::vector<std::string> names;
    long count = 0;
    if (!object || FAILED(object->get_accChildCount(&count)) || count <= 0) return names;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long got = 0;
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &got))) return names;
    for (long i = 0; i < got; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            IAccessible* part = nullptr;
            child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&part));
            child.pdispVal->Release();
            if (!part) continue;
            Read read = ReadObject(part, CHILDID_SELF);
            // A child window is an object for the window, whose one child is its client area,
            // as on Windows; Wine's objects for windows say nothing, so read the client's.
            HWND window = nullptr;
            if (read.name.empty() && SUCCEEDED(WindowFromAccessibleObject(part, &window)) && window)
                read = ReadWindow(window, OBJID_CLIENT);
            part->Release();
            if (!read.name.empty()) names.push_back(read.name);
        } else if (child.vt == VT_I4) {
            const Read read = ReadObject(object, child.lVal);
            if (!read.name.empty()) names.push_back(read.name);
        }
    }
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " | ") + Escaped(name);
    return text;
}

std::string Shown(const RECT& rect) {
    std::ostringstream text;
    text << "(" << rect.left << "," << rect.top << " " << rect.right - rect.left << "x" << rect.bottom - rect.top
         << ")";
    return text.str();
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom && inner.right > inner.left && inner.bottom > inner.top;
}

// An event of Orvane.exe's windows, with what its object read when the reader came to it.
struct Event {
    DWORD type;
    HWND hwnd;
    LONG object, child;
    Read read;
};

struct RawEvent {
    DWORD type;
    HWND hwnd;
    LONG object, child;
};

std::deque<RawEvent> arrived;  // by the hook, read in the loop: a read lets other events in
std::vector<Event> events;
auto lastEvent = std::chrono::steady_clock::now();

bool IsOrvanes(HWND hwnd) {
    return hwnd && ClassOf(GetAncestor(hwnd, GA_ROOT)) == L"OrvaneMain";
}

void CALLBACK Hooked(HWINEVENTHOOK, DWORD type, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    const bool wanted = type == EVENT_OBJECT_FOCUS || type == EVENT_OBJECT_VALUECHANGE ||
                        type == EVENT_OBJECT_LIVEREGIONCHANGED || type == EVENT_OBJECT_NAMECHANGE;
    if (wanted && IsOrvanes(hwnd)) arrived.push_back({type, hwnd, object, child});
}

const char* TypeName(DWORD type) {
    switch (type) {
        case EVENT_OBJECT_FOCUS:
            return "focus";
        case EVENT_OBJECT_VALUECHANGE:
            return "value";
        case EVENT_OBJECT_LIVEREGIONCHANGED:
            return "live region";
        case EVENT_OBJECT_NAMECHANGE:
            return "name";
    }
    return "other";
}

void ReadArrived() {
    static bool reading = false;
    if (reading) return;
    reading = true;
    while (!arrived.empty()) {
        const RawEvent raw = arrived.front();
        arrived.pop_front();
        Event event{raw.type, raw.hwnd, raw.object, raw.child, {}};
        IAccessible* object = nullptr;
        VARIANT child;
        VariantInit(&child);
        if (SUCCEEDED(AccessibleObjectFromEvent(raw.hwnd, static_cast<DWORD>(raw.object), static_cast<DWORD>(raw.child),
                                                &object, &child)) &&
            object) {
            event.read = ReadObject(object, child.vt == VT_I4 ? child.lVal : CHILDID_SELF);
            object->Release();
        }
        std::fprintf(stderr, "event %s on %ls %ld/%ld: role %ld name [%s] value [%s]\n", TypeName(raw.type),
                     ClassOf(raw.hwnd).c_str(), raw.object, raw.child, event.read.role,
                     Escaped(event.read.name).c_str(), Escaped(event.read.value).c_str());
        events.push_back(std::move(event));
        lastEvent = std::chrono::steady_clock::now();
    }
    reading = false;
}

std::deque<std::string> steps;

void Pump(std::chrono::milliseconds wait) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(wait.count()), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == StepMessage) {
            std::unique_ptr<std::string> step(reinterpret_cast<std::string*>(message.lParam));
            steps.push_back(*step);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    ReadArrived();
}

// Pumps until `done`, then until the events have been quiet for a second; false if `done`
// never came.
bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Pump(std::chrono::milliseconds(20));
    }
    while (std::chrono::steady_clock::now() - lastEvent < Quiet) Pump(std::chrono::milliseconds(20));
    return true;
}

HWND orvane = nullptr, display = nullptr, transcript = nullptr, statusBar = nullptr;
RECT startCaret{};  // the caret on the empty line
std::size_t mark = 0;

bool IsDisplay(const Event& event) {
    return event.hwnd == display && event.object == OBJID_CLIENT && event.child == CHILDID_SELF;
}

bool FocusOnCommandLine(const Event& event) {
    return event.type == EVENT_OBJECT_FOCUS && IsDisplay(event) && event.read.name == "Command line" &&
           event.read.role == ROLE_SYSTEM_TEXT;
}

std::vector<const Event*> Since(DWORD type) {
    std::vector<const Event*> found;
    for (std::size_t i = mark; i < events.size(); ++i)
        if (events[i].type == type) found.push_back(&events[i]);
    return found;
}

std::string Fail(const std::string& why) {
    return "FAIL: " + why;
}

std::string Focus(const std::string& when) {
    if (!WaitFor([] {
            const auto focus = Since(EVENT_OBJECT_FOCUS);
            return !focus.empty() && FocusOnCommandLine(*focus.back());
        })) {
        const auto focus = Since(EVENT_OBJECT_FOCUS);
        return Fail(when + ": no focus on the command line; the last focus is on [" +
                    (focus.empty() ? std::string("nothing") : focus.back()->read.name) + "]");
    }
    const auto focus = Since(EVENT_OBJECT_FOCUS);
    if (!FocusOnCommandLine(*focus.back()))
        return Fail(when + ": the last focus is on [" + focus.back()->read.name + "]");
    return "ok: " + when + " the focus is on the command line (" + std::to_string(focus.size()) + " focus events)";
}

std::string ReadWindowStep() {
    if (!WaitFor([] { return (orvane = FindWindowW(L"OrvaneMain", L"Orvane ver 1.7a")) != nullptr; }))
        return Fail("no Orvane.exe window");
    display = FindWindowExW(orvane, nullptr, L"OrvaneCommandDisplay", nullptr);
    transcript = FindWindowExW(orvane, nullptr, L"Edit", nullptr);
    statusBar = FindWindowExW(orvane, nullptr, L"msctls_statusbar32", nullptr);
    if (!display || !transcript || !statusBar) return Fail("the window's controls are not there");
    const std::string focus = Focus("at the start");
    if (focus.rfind("ok", 0) != 0) return focus;

    const Read line = ReadWindow(display, OBJID_CLIENT);
    RECT bounds;
    GetWindowRect(display, &bounds);
    if (!line.found) return Fail("AccessibleObjectFromWindow found no object for the command display");
    if (line.role != ROLE_SYSTEM_TEXT || line.name != "Command line" || !line.value.empty())
        return Fail("the command display reads role " + std::to_string(line.role) + " [" + line.name + "] value [" +
                    line.value + "]");
    if ((line.state & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED)) !=
        (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED))
        return Fail("the command display's state is " + std::to_string(line.state));
    if (!EqualRect(&line.location, &bounds)) return Fail("the command display stands at " + Shown(line.location));
    const Read caret = ReadWindow(display, OBJID_CARET);
    if (caret.role != ROLE_SYSTEM_CARET || !Inside(caret.location, bounds))
        return Fail("the caret reads role " + std::to_string(caret.role) + " at " + Shown(caret.location));
    startCaret = caret.location;

    const Read lines = ReadWindow(transcript, OBJID_CLIENT);
    if (lines.role != ROLE_SYSTEM_TEXT || lines.name != "Transcript" || !(lines.state & STATE_SYSTEM_READONLY) ||
        lines.value.find("## command format ##") == std::string::npos)
        return Fail("the transcript reads role " + std::to_string(lines.role) + " [" + lines.name + "] state " +
                    std::to_string(lines.state) + " value [" + Escaped(lines.value) + "]");
    const Read bar = ReadWindow(statusBar, OBJID_CLIENT);
    if (bar.role != ROLE_SYSTEM_STATUSBAR || bar.children != 4)
        return Fail("the status bar reads role " + std::to_string(bar.role) + " with " + std::to_string(bar.children) +
                    " children");
    return "ok: the command line reads role text [" + line.name + "] value [] focused at " + Shown(line.location) +
           ", its caret at " + Shown(caret.location) + "; the transcript [" + lines.name + "] read-only; " +
           focus.substr(4);
}

std::string AttachStep() {
    if (!WaitFor([] { return (orvane = FindWindowW(L"OrvaneMain", L"Orvane ver 1.7a")) != nullptr; }))
        return Fail("no Orvane.exe window");
    display = FindWindowExW(orvane, nullptr, L"OrvaneCommandDisplay", nullptr);
    const Read line = ReadWindow(display, OBJID_CLIENT);
    return line.found ? "ok: attached to [" + line.name + "]" : Fail("no object for the command display");
}

std::string ValuesStep(std::size_t count, const std::string& text) {
    const bool came = WaitFor([&] {
        const auto values = Since(EVENT_OBJECT_VALUECHANGE);
        return values.size() >= count && !values.empty() && values.back()->read.value == text;
    });
    const auto values = Since(EVENT_OBJECT_VALUECHANGE);
    const std::string last = values.empty() ? std::string() : values.back()->read.value;
    if (!came)
        return Fail(std::to_string(values.size()) + " value changes, the line reading [" + last + "], not [" + text +
                    "]");
    if (values.size() != count)
        return Fail(std::to_string(values.size()) + " value changes for " + std::to_string(count) + " keys");
    for (const Event* value : values)
        if (!IsDisplay(*value)) return Fail("a value change of another object");
    if (!Since(EVENT_OBJECT_LIVEREGIONCHANGED).empty()) return Fail("an outcome announced while typing");
    // The caret stands after the line, where the mark is drawn: further right for a longer line.
    const Read caret = ReadWindow(display, OBJID_CARET);
    RECT bounds;
    GetWindowRect(display, &bounds);
    const bool placed = text.empty() ? caret.location.left == startCaret.left : caret.location.left > startCaret.left;
    if (!placed || !Inside(caret.location, bounds)) return Fail("the caret stands at " + Shown(caret.location));
    return "ok: " + std::to_string(count) + " value changes, the line reading [" + text + "], the caret at " +
           Shown(caret.location);
}

std::string OutcomeStep(const std::string& text) {
    WaitFor([] { return !Since(EVENT_OBJECT_LIVEREGIONCHANGED).empty(); });
    const auto outcomes = Since(EVENT_OBJECT_LIVEREGIONCHANGED);
    if (outcomes.size() != 1) return Fail(std::to_string(outcomes.size()) + " outcomes announced, not one");
    const Event& outcome = *outcomes.front();
    if (outcome.hwnd != display || outcome.read.name != text)
        return Fail("the outcome announced reads [" + Escaped(outcome.read.name) + "], not [" + Escaped(text) + "]");
    return "ok: one outcome announced: [" + Escaped(outcome.read.name) + "] (role " +
           std::to_string(outcome.read.role) + ")";
}

std::string DialogStep(const std::string& title) {
    HWND dialog = nullptr;
    if (!WaitFor([&] {
            dialog = FindWindowW(nullptr, Wide(title).c_str());
            return dialog && IsWindowVisible(dialog);
        }))
        return Fail("no window [" + title + "]");
    IAccessible* object = ObjectOf(dialog, OBJID_CLIENT);
    if (!object) return Fail("AccessibleObjectFromWindow found no object for [" + title + "]");
    const std::string names = Joined(ChildNames(object));
    object->Release();
    return "ok: " + names;
}

std::string PanelsStep() {
    IAccessible* object = ObjectOf(statusBar, OBJID_CLIENT);
    if (!object) return Fail("AccessibleObjectFromWindow found no object for the status bar");
    const std::string names = Joined(ChildNames(object));
    object->Release();
    return "ok: " + names;
}

std::string Run(const std::string& step) {
    std::istringstream words(step);
    std::string command;
    words >> command;
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (command == "window") return ReadWindowStep();
    if (command == "attach") return AttachStep();
    if (command == "mark") {
        Pump(std::chrono::milliseconds(0));
        mark = events.size();
        return "ok";
    }
    if (command == "values") {
        std::istringstream parts(rest);
        std::size_t count = 0;
        parts >> count;
        std::string text;
        std::getline(parts >> std::ws, text);
        return ValuesStep(count, text);
    }
    if (command == "outcome") return OutcomeStep(Unescaped(rest));
    if (command == "focus") return Focus(rest.empty() ? std::string("now") : rest);
    if (command == "dialog") return DialogStep(rest);
    if (command == "panels") return PanelsStep();
    return Fail("no step [" + command + "]");
}

}  // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Hooked, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (!hook) {
        std::printf("FAIL: no event hook\n");
        return 1;
    }
    const DWORD thread = GetCurrentThreadId();
    // The steps come on standard input, which is read beside the loop that the events need.
    std::thread([thread] {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            auto* step = new std::string(line);
            while (!PostThreadMessageW(thread, StepMessage, 0, reinterpret_cast<LPARAM>(step))) Sleep(10);
        }
        PostThreadMessageW(thread, StepMessage, 0, reinterpret_cast<LPARAM>(new std::string("quit")));
    }).detach();
    std::printf("ok: listening\n");
    std::fflush(stdout);
    while (true) {
        Pump(std::chrono::milliseconds(50));
        while (!steps.empty()) {
            const std::string step = steps.front();
            steps.pop_front();
            if (step == "quit") {
                UnhookWinEvent(hook);
                return 0;
            }
            const std::string answer = Run(step);
            std::fprintf(stderr, "step [%s]: %s\n", step.c_str(), answer.c_str());
            std::printf("%s\n", answer.c_str());
            std::fflush(stdout);
            if (answer.rfind("ok", 0) == 0) mark = events.size();
        }
    }
}
