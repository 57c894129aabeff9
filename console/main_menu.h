#pragma once

#include <functional>

#include "window/main_menu.h"

class QMenuBar;

namespace orvane {

// Builds the menu bar MainMenu1 on `bar` from the table of window/main_menu.h, each item running
// its handler through `run`. The bar takes no key that the command line owns: a menu opens only
// with Alt and its access key, Alt alone does not move the keyboard into the bar, and once a
// menu has closed the keys go to the window again.
void CreateMainMenu(QMenuBar& bar, const std::function<void(MenuHandler)>& run);

}  // namespace orvane
