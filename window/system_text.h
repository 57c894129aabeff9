#pragma once

// The window keeps font names in UTF-8; the settings keep texts in the system's 8-bit code page,
// as the engine prints them. On Linux both are UTF-8 and nothing changes; on Windows the code
// page is the ANSI one.

#include <string>
#include <string_view>

namespace orvane {

std::string SystemTextFromUtf8(std::string_view utf8);
std::string Utf8FromSystemText(std::string_view text);

}  // namespace orvane
