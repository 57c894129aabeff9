#pragma once

// MainMenu1, the menu bar, as a table: each item runs a handler of TForm1 by name.

#include <windows.h>

namespace orvane::win32 {

class TForm1;
using MenuHandler = void (TForm1::*)();

// Builds the menu bar. Items carry command numbers that HandlerOf turns back into handlers.
HMENU CreateMainMenu();
// The handler of a menu command number, or null for a number of no item.
MenuHandler HandlerOf(int command);

}  // namespace orvane::win32
