#include "cli/escape_sequence.h"

#include <string>

namespace orvane {
namespace {

// Parameters longer than any key's are no key's: reading stops there, and the rest is typed.
constexpr std::size_t MaxParameterBytes = 16;

bool IsParameter(int c) {
    return c >= 0x30 && c <= 0x3F;  // digits, ';' and the private markers '<' '=' '>' '?'
}

// The numbers of "1;5": the key's code and the modifiers, as xterm encodes them (1 + Shift 1,
// Alt 2, Ctrl 4).
struct Parameters {
    int code = 0, modifiers = 1;
};

Parameters Parse(const std::string& text) {
    Parameters parsed;
    std::size_t field = 0;
    int value = 0;
    bool any = false;
    auto close = [&] {
        if (field == 0 && any) parsed.code = value;
        if (field == 1 && any) parsed.modifiers = value;
        value = 0;
        any = false;
    };
    for (char c : text) {
        if (c == ';') {
            close();
            ++field;
        } else if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            any = true;
        }
    }
    close();
    return parsed;
}

// Left and Right with Ctrl or Alt move by words, as in most terminal programs.
TerminalKey Horizontal(bool right, int modifiers) {
    const bool byWord = ((modifiers - 1) & (2 | 4)) != 0;
    if (byWord) return {right ? TerminalKey::WordRight : TerminalKey::WordLeft};
    return {right ? TerminalKey::Right : TerminalKey::Left};
}

TerminalKey CursorKey(int final, int modifiers) {
    switch (final) {
        case 'A':
            return {TerminalKey::Up};
        case 'B':
            return {TerminalKey::Down};
        case 'C':
            return Horizontal(true, modifiers);
        case 'D':
            return Horizontal(false, modifiers);
        case 'H':
            return {TerminalKey::Home};
        case 'F':
            return {TerminalKey::End};
        default:
            return {};
    }
}

// "ESC [ code ~" and rxvt's forms with Shift ('$'), Ctrl ('^') and both ('@') in place of '~'.
TerminalKey NumberedKey(int code) {
    switch (code) {
        case 1:  // Home on the Linux console and screen
        case 7:  // Home on rxvt
            return {TerminalKey::Home};
        case 4:
        case 8:
            return {TerminalKey::End};
        case 3:
            return {TerminalKey::Delete};
        default:
            return {};  // Insert, Page Up and Down, the function keys
    }
}

TerminalKey ControlSequence(const std::function<int()>& next) {
    int c = next();
    if (c == '[') {  // the Linux console's F1 to F5: ESC [ [ A to E
        next();
        return {};
    }
    std::string parameters;
    while (IsParameter(c)) {
        if (parameters.size() == MaxParameterBytes) return {};
        parameters += static_cast<char>(c);
        c = next();
    }
    const Parameters parsed = Parse(parameters);
    switch (c) {
        case '~':
        case '$':
        case '^':
        case '@':
            return NumberedKey(parsed.code);
        case 'a':
            return {TerminalKey::Up};  // rxvt's Shift with the arrows
        case 'b':
            return {TerminalKey::Down};
        case 'c':
            return {TerminalKey::Right};
        case 'd':
            return {TerminalKey::Left};
        default:
            return CursorKey(c, parsed.modifiers);
    }
}

// SS3: the cursor keys in the terminal's application mode, F1 to F4, and the keypad in its
// application mode, whose keys type what they show.
TerminalKey SingleShift(const std::function<int()>& next) {
    int c = next();
    std::string parameters;
    while (IsParameter(c)) {  // modifiers, as older xterms send them: ESC O 5 C
        if (parameters.size() == MaxParameterBytes) return {};
        parameters += static_cast<char>(c);
        c = next();
    }
    const Parameters parsed = Parse(parameters);
    const int modifiers =
        parameters.find(';') == std::string::npos ? (parsed.code ? parsed.code : 1) : parsed.modifiers;
    if (c >= 'p' && c <= 'y') return {TerminalKey::Type, static_cast<char>('0' + (c - 'p'))};
    switch (c) {
        case 'M':
            return {TerminalKey::Enter};
        case 'j':
            return {TerminalKey::Type, '*'};
        case 'k':
            return {TerminalKey::Type, '+'};
        case 'l':
            return {TerminalKey::Type, ','};
        case 'm':
            return {TerminalKey::Type, '-'};
        case 'n':
            return {TerminalKey::Type, '.'};
        case 'o':
            return {TerminalKey::Type, '/'};
        case 'X':
            return {TerminalKey::Type, '='};
        case 'a':
            return {TerminalKey::Up};  // rxvt's Ctrl with the arrows
        case 'b':
            return {TerminalKey::Down};
        case 'c':
            return {TerminalKey::WordRight};
        case 'd':
            return {TerminalKey::WordLeft};
        default:
            return CursorKey(c, modifiers);
    }
}

}  // namespace

TerminalKey ReadEscapeSequence(char introducer, const std::function<int()>& next) {
    if (introducer == '[') return ControlSequence(next);
    if (introducer == 'O') return SingleShift(next);
    return {};
}

}  // namespace orvane
