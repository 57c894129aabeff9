#pragma once

#include <functional>

class QMenuBar;

namespace orvane {

class TForm1;

// A handler of the main window that a menu item runs.
using MenuHandler = void (TForm1::*)();

// Builds the menu bar MainMenu1 on `bar`: File, Setup (with its Font and Back color submenus)
// and Help, each item running its handler through `run`. No item has a keyboard shortcut, and
// the bar takes no key that the command line owns: a menu opens only with Alt and its access
// key, Alt alone does not move the keyboard into the bar, and once a menu has closed the keys
// go to the window again.
void CreateMainMenu(QMenuBar& bar, const std::function<void(MenuHandler)>& run);

}  // namespace orvane
