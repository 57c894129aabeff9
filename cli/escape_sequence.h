#pragma once

#include <functional>

namespace orvane {

// What a key that a terminal sends as an escape sequence does to the line being typed.
struct TerminalKey {
    enum Action {
        None,  // a key that does nothing here (function keys, Insert, Page Up, ...): swallowed whole
        Up,
        Down,
        Left,
        Right,
        WordLeft,   // Ctrl or Alt with Left
        WordRight,  // Ctrl or Alt with Right
        Home,
        End,
        Delete,  // the character under the cursor
        Enter,   // the keypad's Enter
        Type,    // a keypad key that types `character`
    };
    Action action = None;
    char character = 0;

    friend bool operator==(const TerminalKey&, const TerminalKey&) = default;
};

// Reads the rest of an escape sequence that began with ESC and `introducer` ('[' for CSI, 'O'
// for SS3) from `next`, which gives the following characters one at a time (a negative number
// at the end of input), and tells the key it stands for. Every sequence the common terminals
// send is read to its last character, whatever key or modifiers it names (xterm, screen and
// tmux, the Linux console, rxvt), so that no part of one is ever typed into the line.
TerminalKey ReadEscapeSequence(char introducer, const std::function<int()>& next);

}  // namespace orvane
