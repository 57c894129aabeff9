#include "console/status_panel_accessible.h"

#include <QLabel>

#include "console/accessible_events.h"
#include "console/status_bar.h"

namespace orvane {
namespace {

// What each panel shows, in the order of StatusBar::Panel; the spacers show nothing.
const char* const PanelPurposes[StatusBar::PanelCount] = {"", "From unit", "Pair", "To unit", "", "Last command"};

}  // namespace

StatusPanelAccessible::StatusPanelAccessible(QLabel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

const StatusBar& StatusPanelAccessible::bar() const {
    return *static_cast<const StatusBar*>(widget()->parentWidget());
}

int StatusPanelAccessible::panel() const {
    for (int panel = 0; panel < StatusBar::PanelCount; ++panel)
        if (bar().panelLabel(panel) == widget()) return panel;
    return StatusBar::Spacer;
}

QString StatusPanelAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    if (type != QAccessible::Description) return QAccessibleWidget::text(type);
    int shown = panel();
    QString description = QString::fromLatin1(PanelPurposes[shown]);
    bool unitPanel = shown == StatusBar::FromUnit || shown == StatusBar::ToUnit;
    if (unitPanel && bar().panelBevel(shown) == Bevel::Lowered) description += QStringLiteral(", held");
    return description;
}

void AnnounceHoldChange(QLabel& panel) {
    QAccessibleEvent event(&panel, QAccessible::DescriptionChanged);
    Announce(event);
}

}  // namespace orvane
