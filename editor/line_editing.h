#pragma once

// The command line editor's rules as pure functions over the text of the line: what a key
// appends, what Backspace removes, what a blink tick does to the cursor mark, what a paste
// types. CommandLine
// (command_line.h) applies them to the line it holds.

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The blinking cursor mark at the end of the line. No key types it, so inside a typed line it
// stands only as the mark.
inline constexpr char CursorMark = '_';

// The character that key code `key` appends, or nothing for a key that appends none. Only
// letters depend on Shift; digits, the space and the punctuation codes 177 to 191 do not.
std::optional<char> CharacterForKey(int key, bool shiftDown);

// The line without its cursor mark (a trailing "_"), if it shows one.
std::string WithoutMark(std::string line);

// The line after Backspace: empty when it had fewer than two characters; otherwise the last
// character before the mark goes and the mark stays.
std::string AfterBackspace(std::string line);

// The line after key code `key` went down, for the keys that edit it (characters and
// Backspace); nothing for every other key, which leaves the line unwritten.
std::optional<std::string> EditedLine(const std::string& line, int key, bool shiftDown);

// The line after a blink tick: a hiding tick (phase true) removes the mark, a showing tick adds
// it. The tick looks at nothing but the line and the phase.
std::string BlinkedLine(std::string line, bool cursorPhase);

// Whether a key pressed with these modifiers pastes: Ctrl+V and Shift+Insert, with no other
// modifier. Every other combination is a key like any other.
bool IsPasteKey(int key, bool control, bool shift, bool alt);

// What a paste of `text` types: its first line (up to the first carriage return or line feed),
// keeping only the characters some key types (CharacterForKey).
std::string PastedText(std::string_view text);

}  // namespace orvane
