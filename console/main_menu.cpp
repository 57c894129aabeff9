#include "console/main_menu.h"

#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <string_view>
#include <vector>

#include "console/text_bytes.h"
#include "console/tform1.h"

namespace orvane {
namespace {

// One entry of the menu bar, as designed.
struct MenuEntry {
    std::string_view name;     // the entry's object name: FILE1, Save1, N1, ...
    std::string_view caption;  // "&" stands before the access key; "-" makes a separator
    int level;                 // 0 a menu of the bar, 1 an entry of a menu, 2 an entry of a submenu
    MenuHandler handler;       // none for menus, submenus and separators
};

constexpr MenuEntry Entries[] = {
    {"FILE1", "&File", 0, nullptr},
    {"Save1", "&Save", 1, &TForm1::Save1Click},
    {"N1", "-", 1, nullptr},
    {"Close1", "&Close", 1, &TForm1::Close1Click},
    {"exit1", "&Exit", 1, &TForm1::exit1Click},
    {"Setup1", "&Setup", 0, nullptr},
    {"Font1", "&Font", 1, nullptr},
    {"Command2", "&Command", 2, &TForm1::Command2Click},
    {"Output1", "&Output", 2, &TForm1::Output1Click},
    {"Backcolor1", "&Back color", 1, nullptr},
    {"Command3", "&Command", 2, &TForm1::Command3Click},
    {"Output2", "&Output", 2, &TForm1::Output2Click},
    {"Default1", "&Default", 1, &TForm1::Default1Click},
    {"HELP1", "&Help", 0, nullptr},
    {"Version1", "&Version", 1, &TForm1::Version1Click},
    {"N2", "-", 1, nullptr},
    {"Help2", "&Help", 1, &TForm1::Help2Click},
};

// Most styles let Alt pressed and released alone move the keyboard into the menu bar, and a
// menu left with Escape leave it there; the next letters would then open menus instead of
// reaching the command line. Without this the bar never holds the keyboard.
class NoAltNavigationStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void CreateMainMenu(QMenuBar& bar, const std::function<void(MenuHandler)>& run) {
    auto* style = new NoAltNavigationStyle;
    style->setParent(&bar);
    bar.setStyle(style);

    std::vector<QMenu*> open;  // the menu of each level above the entry being added
    for (const MenuEntry& entry : Entries) {
        open.resize(std::size_t(entry.level));
        QWidget* parent = open.empty() ? static_cast<QWidget*>(&bar) : open.back();
        if (entry.caption == "-") {
            QAction* separator = open.back()->addSeparator();
            separator->setObjectName(FromUtf8(entry.name));
            continue;
        }
        if (!entry.handler) {
            auto* menu = new QMenu(FromUtf8(entry.caption), parent);
            menu->setObjectName(FromUtf8(entry.name));
            menu->menuAction()->setObjectName(FromUtf8(entry.name));
            if (open.empty())
                bar.addMenu(menu);
            else
                open.back()->addMenu(menu);
            open.push_back(menu);
            continue;
        }
        QAction* item = open.back()->addAction(FromUtf8(entry.caption));
        item->setObjectName(FromUtf8(entry.name));
        QObject::connect(item, &QAction::triggered, &bar, [run, handler = entry.handler] { run(handler); });
    }
}

}  // namespace orvane
