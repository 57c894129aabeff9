#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

// Text from outside (unit names of a table) as it may be written to a terminal: whatever could
// work on the terminal instead of being shown is spelt out, as the line editor shows it in the
// line. A control character is ^ and its letter (ESC ^[, BEL ^G, BS ^H, DEL ^?), another
// character that cannot be shown (C1 controls) \U+ and its number, and a byte that is no
// character of the locale (é under LC_ALL=C) a backslash and its three octal digits.
struct VisibleText {
    std::string text;
    std::size_t columns = 0;  // the width of `text` on the terminal
};

// In the locale's characters (LC_CTYPE).
VisibleText Visible(std::string_view bytes);

// The start of `bytes` that is whole characters of the locale: all of it, or the bytes before
// the first that is no character or only part of one.
std::string_view WholeCharacters(std::string_view bytes);

}  // namespace orvane
