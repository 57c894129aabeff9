#pragma once

// The engine's texts are bytes in the system's 8-bit code page; Windows draws UTF-16. Texts
// cross between the two here and nowhere else.

#include <string>
#include <string_view>

namespace orvane::win32 {

// Bytes of the system's code page (the engine's lines, unit names, file names) as UTF-16.
std::wstring WideFromBytes(std::string_view bytes);
// UTF-16 as bytes of the system's code page: a file name chosen in a dialog, a font name.
std::string BytesFromWide(std::wstring_view text);
// UTF-16 as UTF-8: a file name chosen in a dialog, which the files' calls take as UTF-8 so that
// no character of it is lost to the code page.
std::string Utf8FromWide(std::wstring_view text);
// An error's message: the program's own messages are UTF-8 (some are Japanese); a message
// that is no valid UTF-8 is taken in the system's code page.
std::wstring WideFromMessage(std::string_view message);
// A UTF-8 document (the help file).
std::wstring WideFromUtf8(std::string_view text);

}  // namespace orvane::win32
