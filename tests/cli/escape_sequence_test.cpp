/*
 * Feeds the key sequences of several terminals to ReadEscapeSequence and checks the key it reports
 * and how many characters it takes. The reader gets the character after ESC as an argument and the
 * others through a callback that gives -1 at the end of input. One test runs whole sequences with
 * another key typed behind them, the other runs sequences that break off.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/escape_sequence.h"

namespace orvane {
namespace {

using K = TerminalKey;

struct SequenceCase {
    const char* key;       // the terminal and the key pressed
    const char* sequence;  // what the terminal sends after ESC
    // An empty brace is a key without an action here, whose sequence must still be read whole. The
    // modifier number decides between moves: "[1;5D" is WordLeft, but "[1;2D" is a plain Left.
    TerminalKey expected;
};

// The keys of xterm, screen and tmux, the Linux console and rxvt, as each sends them.
constexpr SequenceCase Sequences[] = {
    {"xterm Up", "[A", {K::Up}},
    {"xterm Down, application mode", "OB", {K::Down}},
    {"xterm Left", "[D", {K::Left}},
    {"xterm Right, application mode", "OC", {K::Right}},
    {"xterm Home", "[H", {K::Home}},
    {"xterm End, application mode", "OF", {K::End}},
    {"xterm Ctrl+Left", "[1;5D", {K::WordLeft}},
    {"xterm Alt+Right", "[1;3C", {K::WordRight}},
    {"xterm Shift+Left", "[1;2D", {K::Left}},
    {"xterm Ctrl+Shift+Up", "[1;6A", {K::Up}},
    {"xterm Ctrl+Home", "[1;5H", {K::Home}},
    {"xterm Ctrl+Delete", "[3;5~", {K::Delete}},
    {"xterm Insert", "[2~", {}},
    {"xterm Page Up", "[5~", {}},
    {"xterm Shift+Page Down", "[6;2~", {}},
    {"xterm F1", "OP", {}},
    {"xterm Shift+F1", "[1;2P", {}},
    {"xterm F5", "[15~", {}},
    {"xterm Ctrl+F12", "[24;5~", {}},
    {"xterm Shift+Tab", "[Z", {}},
    {"xterm keypad Enter, application mode", "OM", {K::Enter}},
    {"xterm keypad 7, application mode", "Ow", {K::Type, '7'}},
    {"xterm keypad decimal point, application mode", "On", {K::Type, '.'}},
    {"xterm keypad minus, application mode", "Om", {K::Type, '-'}},
    {"xterm focus in", "[I", {}},
    {"xterm bracketed paste start", "[200~", {}},
    {"older xterm Ctrl+Right", "O5C", {K::WordRight}},
    {"screen Home", "[1~", {K::Home}},
    {"screen End", "[4~", {K::End}},
    {"screen Delete", "[3~", {K::Delete}},
    {"screen F12", "[24~", {}},
    {"Linux console F1", "[[A", {}},
    {"Linux console F5", "[[E", {}},
    {"Linux console F6", "[17~", {}},
    {"rxvt Home", "[7~", {K::Home}},
    {"rxvt End", "[8~", {K::End}},
    {"rxvt F1", "[11~", {}},
    {"rxvt Shift+F1", "[23~", {}},
    {"rxvt Ctrl+F1", "[11^", {}},
    {"rxvt Shift+Up", "[a", {K::Up}},
    {"rxvt Shift+Right", "[c", {K::Right}},
    {"rxvt Ctrl+Down", "Ob", {K::Down}},
    {"rxvt Ctrl+Left", "Od", {K::WordLeft}},
    {"rxvt Shift+Delete", "[3$", {K::Delete}},
    {"rxvt Ctrl+Home", "[7^", {K::Home}},
    {"rxvt Ctrl+Shift+End", "[8@", {K::End}},
    {"rxvt Shift+Insert", "[2$", {}},
};

// Each sequence is read to its last character, and not one further: the key typed next is
// typed.
TEST(EscapeSequenceTest, ReadsEachSequenceWholeAndTellsItsKey) {
    for (const SequenceCase& row : Sequences) {
        SCOPED_TRACE(row.key);
        // The first character is passed separately, so "[1;5D" leaves the input "1;5Dx", of which
        // four characters must be read.
        const std::string input = std::string(row.sequence + 1) + "x";
        std::size_t read = 0;
        // The cast keeps bytes from 0x80 up positive, so that none of them can look like the -1
        // for the end of input.
        const TerminalKey key = ReadEscapeSequence(
            row.sequence[0], [&] { return read < input.size() ? static_cast<unsigned char>(input[read++]) : -1; });
        EXPECT_EQ(key.action, row.expected.action);
        EXPECT_EQ(key.character, row.expected.character);
        // Reading too little leaves more than "x", reading too far leaves nothing. The callback
        // stops counting at the input's end, so substr stays within range.
        EXPECT_EQ(input.substr(read), "x");
    }
}

// A sequence cut short by the end of input reads as no key.
TEST(EscapeSequenceTest, EndOfInputEndsTheSequence) {
    // The cuts fall right after the introducer, within the parameters, and after the second
    // bracket of a Linux console function key.
    for (const char* cut : {"[", "[1;5", "O", "[["}) {
        SCOPED_TRACE(cut);
        std::string input(cut + 1);
        std::size_t read = 0;
        const TerminalKey key = ReadEscapeSequence(
            cut[0], [&] { return read < input.size() ? static_cast<unsigned char>(input[read++]) : -1; });
        EXPECT_EQ(key.action, TerminalKey::None);
    }
}

}  // namespace
}  // namespace orvane
