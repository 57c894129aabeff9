#include "win32/main_menu.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "win32/tform1.h"

namespace orvane::win32 {
namespace {

// One entry of the menu bar, as designed.
struct MenuEntry {
    const wchar_t* caption;  // "&" stands before the access key; "-" makes a separator
    int level;               // 0 a menu of the bar, 1 an entry of a menu, 2 an entry of a submenu
    MenuHandler handler;     // none for menus, submenus and separators
};

constexpr MenuEntry Entries[] = {
    {L"&File", 0, nullptr},
    {L"&Save", 1, &TForm1::Save1Click},
    {L"-", 1, nullptr},
    {L"&Close", 1, &TForm1::Close1Click},
    {L"&Exit", 1, &TForm1::exit1Click},
    {L"&Setup", 0, nullptr},
    {L"&Font", 1, nullptr},
    {L"&Command", 2, &TForm1::Command2Click},
    {L"&Output", 2, &TForm1::Output1Click},
    {L"&Back color", 1, nullptr},
    {L"&Command", 2, &TForm1::Command3Click},
    {L"&Output", 2, &TForm1::Output2Click},
    {L"&Default", 1, &TForm1::Default1Click},
    {L"&Help", 0, nullptr},
    {L"&Version", 1, &TForm1::Version1Click},
    {L"-", 1, nullptr},
    {L"&Help", 1, &TForm1::Help2Click},
};

// Command numbers start above the ones the system uses for its own menus.
constexpr int FirstCommand = 100;

}  // namespace

HMENU CreateMainMenu() {
    HMENU bar = CreateMenu();
    std::vector<HMENU> open{bar};  // the menu of each level above the entry being added
    for (int index = 0; index < static_cast<int>(std::size(Entries)); ++index) {
        const MenuEntry& entry = Entries[index];
        open.resize(static_cast<std::size_t>(entry.level) + 1);
        HMENU parent = open.back();
        if (entry.caption == std::wstring_view(L"-")) {
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
        } else if (!entry.handler) {
            HMENU menu = CreatePopupMenu();
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(menu), entry.caption);
            open.push_back(menu);
        } else {
            AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(FirstCommand + index), entry.caption);
        }
    }
    return bar;
}

MenuHandler HandlerOf(int command) {
    const int index = command - FirstCommand;
    if (index < 0 || index >= static_cast<int>(std::size(Entries))) return nullptr;
    return Entries[index].handler;
}

}  // namespace orvane::win32
