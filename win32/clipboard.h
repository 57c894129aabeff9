#pragma once

#include <windows.h>

#include <string>

namespace orvane::win32 {

// The clipboard's text in the engine's bytes (the system's code page); empty when it holds no
// text or another program has it open.
std::string ClipboardBytes(HWND owner);

}  // namespace orvane::win32
