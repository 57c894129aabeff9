/*
 * Builds the menu bar from the flat table of MainMenuEntries, where an entry's level gives its
 * depth, and finds an entry's handler again from its command number.
 */
#include "win32/main_menu.h"

#include <vector>

#include "win32/wide_text.h"

namespace orvane::win32 {
namespace {

// Command numbers start above the ones the system uses for its own menus.
constexpr int FirstCommand = 100;

}  // namespace

HMENU CreateMainMenu() {
    HMENU bar = CreateMenu();
    std::vector<HMENU> open{bar};  // the menu of each level above the entry being added
    const auto entries = MainMenuEntries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const MenuEntry& entry = entries[index];
        // Closes the menus deeper than this entry: at level 0 only the bar is left. An entry may
        // be at most one level below the menu before it, or its parent would be null.
        open.resize(static_cast<std::size_t>(entry.level) + 1);
        HMENU parent = open.back();
        const std::wstring caption = WideFromUtf8(entry.caption);
        if (entry.separator()) {
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
        } else if (!entry.handler) {
            HMENU menu = CreatePopupMenu();
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(menu), caption.c_str());
            open.push_back(menu);
        } else {
            AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(FirstCommand + index), caption.c_str());
        }
    }
    return bar;
}

MenuHandler HandlerOf(int command) {
    const auto entries = MainMenuEntries();
    // A command number is the entry's place in the table plus FirstCommand, so 103 is entry 3.
    // Separators and submenus use up places too.
    const int index = command - FirstCommand;
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return entries[static_cast<std::size_t>(index)].handler;
}

}  // namespace orvane::win32
