#include "console/main_menu.h"

#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <vector>

#include "console/text_bytes.h"

namespace orvane {
namespace {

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
    for (const MenuEntry& entry : MainMenuEntries()) {
        open.resize(std::size_t(entry.level));
        QWidget* parent = open.empty() ? static_cast<QWidget*>(&bar) : open.back();
        if (entry.separator()) {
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
