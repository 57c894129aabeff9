/*
 * Keeps the menu bar as one constant flat table, in which order and level alone make the tree. An
 * entry belongs to the nearest one above it with a lower level.
 */
#include "window/main_menu.h"

#include "window/console_window.h"

namespace orvane {
namespace {

// The two "&Command" and "&Output" pairs differ only in name and handler, so moving one under the
// other submenu would run the wrong handler.
constexpr MenuEntry Entries[] = {
    {"FILE1", "&File", 0, nullptr},
    {"Save1", "&Save", 1, &ConsoleWindow::Save1Click},
    {"N1", "-", 1, nullptr},
    {"Close1", "&Close", 1, &ConsoleWindow::Close1Click},
    {"exit1", "&Exit", 1, &ConsoleWindow::exit1Click},
    {"Setup1", "&Setup", 0, nullptr},
    {"Font1", "&Font", 1, nullptr},
    {"Command2", "&Command", 2, &ConsoleWindow::Command2Click},
    {"Output1", "&Output", 2, &ConsoleWindow::Output1Click},
    {"Backcolor1", "&Back color", 1, nullptr},
    {"Command3", "&Command", 2, &ConsoleWindow::Command3Click},
    {"Output2", "&Output", 2, &ConsoleWindow::Output2Click},
    {"Default1", "&Default", 1, &ConsoleWindow::Default1Click},
    {"HELP1", "&Help", 0, nullptr},
    {"Version1", "&Version", 1, &ConsoleWindow::Version1Click},
    {"N2", "-", 1, nullptr},
    {"Help2", "&Help", 1, &ConsoleWindow::Help2Click},
};

}  // namespace

std::span<const MenuEntry> MainMenuEntries() {
    return Entries;
}

}  // namespace orvane
