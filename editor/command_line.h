#pragma once

// editor/: the command line editor, free of any toolkit, which every front-end builds on.
//
// CommandLine is the line being typed and everything the editor remembers about it: the text
// with its blinking cursor mark ("_" at the end), the phase of the blink, whether Shift is held,
// and the history of executed lines. A front-end turns its platform's key events into Windows
// virtual-key codes (virtual_keys.h) and its blink timer into ticks, passes them on, and draws
// what the model then holds; it keeps no copy of the line. Enter answers with the line to
// execute, which the front-end hands to the engine; the engine sets the line again when it ends.
//
// The rules themselves are the pure functions of line_editing.h and the stepping of
// command_history.h; this class holds the state they work on.

#include <functional>
#include <string>
#include <string_view>

#include "editor/command_history.h"

namespace orvane {

// What a key press did.
struct KeyOutcome {
    enum class Kind {
        Nothing,  // the line is as it was
        Edited,   // the line changed: draw it again
        Execute,  // Enter: the line, recorded in the history, is to be executed
    };
    Kind kind = Kind::Nothing;
    std::string line;  // the line to execute, exactly as displayed, for Execute

    friend bool operator==(const KeyOutcome&, const KeyOutcome&) = default;
};

class CommandLine {
public:
    // Told of every change of the text, after it, with the text it had before.
    using ChangeListener = std::function<void(const std::string& previous)>;

    // The line starts as the mark alone, Shift up, the blink's first tick a hiding one.
    CommandLine();

    // A key went down (auto-repeats included): Shift, a character, Backspace, Up and Down
    // (recall from the history), Enter (record, then execute); every other key does nothing.
    KeyOutcome KeyDown(int key);
    // A key went up: only Shift's release counts.
    void KeyUp(int key);
    // A tick of the blink: hides or shows the mark by the phase alone, then flips the phase.
    // True when the text changed and so needs drawing again.
    bool BlinkTick();
    // Replaces the whole line, as the engine does when a command ends.
    void SetText(std::string text);
    // Types what `text` gives (PastedText: its first line, typeable characters only) at the end
    // of the line, as the keys would. True when the line changed and so needs drawing again.
    bool Paste(std::string_view text);

    void SetChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

    // The line exactly as displayed, cursor mark included.
    const std::string& text() const { return text_; }
    // The line as read aloud: without its mark.
    std::string textWithoutMark() const;
    const C_DoubleLinkList& history() const { return History; }
    bool shiftDown() const { return ShiftDown; }
    bool cursorPhase() const { return CursorPhase; }

private:
    // Writes the line; true when it changed.
    bool Write(std::string text);
    KeyOutcome Recall(std::string recalled);

    std::string text_;
    C_DoubleLinkList History;
    bool ShiftDown = false;
    bool CursorPhase = true;
    ChangeListener listener_;
};

}  // namespace orvane
