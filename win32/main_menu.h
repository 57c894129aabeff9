#pragma once

// MainMenu1, the menu bar, built from the table of window/main_menu.h: each item carries a
// command number that HandlerOf turns back into the console's handler.

#include <windows.h>

#include "window/main_menu.h"

namespace orvane::win32 {

HMENU CreateMainMenu();
// The handler of a menu command number, or null for a number of no item.
MenuHandler HandlerOf(int command);

}  // namespace orvane::win32
