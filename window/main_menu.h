#pragma once

// MainMenu1, the menu bar, as a table: File, Setup (with its Font and Back color submenus) and
// Help, each item naming the console's handler it runs. Each window builds its menu bar from
// this and runs an item's handler through ConsoleWindow::Guarded. No item has a keyboard
// shortcut.

#include <span>
#include <string_view>

namespace orvane {

class ConsoleWindow;

// A handler of the console that a menu item runs.
using MenuHandler = void (ConsoleWindow::*)();

// One entry of the menu bar, as designed.
struct MenuEntry {
    std::string_view name;     // the entry's designed name: FILE1, Save1, N1, ...
    std::string_view caption;  // "&" stands before the access key; "-" makes a separator
    int level;                 // 0 a menu of the bar, 1 an entry of a menu, 2 an entry of a submenu
    MenuHandler handler;       // none for menus, submenus and separators

    bool separator() const { return caption == "-"; }
};

// The entries in order, each menu followed by its entries.
std::span<const MenuEntry> MainMenuEntries();

}  // namespace orvane
