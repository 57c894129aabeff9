#pragma once

// The engine's texts are bytes in the system's 8-bit code page; the window's own texts, the
// fonts' names and the help are UTF-8; Windows draws UTF-16. Texts cross between them here and
// nowhere else of Orvane.exe.

#include <string>
#include <string_view>

namespace orvane::win32 {

// Bytes of the system's code page (the engine's lines, unit names, file names) as UTF-16.
std::wstring WideFromBytes(std::string_view bytes);
// UTF-16 as bytes of the system's code page: the clipboard's text, for the command line.
std::string BytesFromWide(std::wstring_view text);
// An error's message: the program's own messages are UTF-8 (some are Japanese); a message
// that is no valid UTF-8 is taken in the system's code page.
std::wstring WideFromMessage(std::string_view message);
// UTF-8 (the window's own texts, fonts' names, the help document) and back; also a file name
// chosen in a dialog, which the files' calls take as UTF-8 so that no character of it is lost
// to the code page.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace orvane::win32
