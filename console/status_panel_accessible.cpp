#include "console/status_panel_accessible.h"

#include <QLabel>

#include "console/accessible_events.h"
#include "console/status_bar.h"

namespace orvane {
namespace {

bool IsSpacer(int panel) {
    return panel == StatusBar::Spacer || panel == StatusBar::Spacer2;
}

bool IsUnitPanel(int panel) {
    return panel == StatusBar::FromUnit || panel == StatusBar::ToUnit;
}

// What a panel shows, said before its text.
QString PurposeOf(int panel) {
    switch (panel) {
        case StatusBar::FromUnit:
            return QStringLiteral("From unit");
        case StatusBar::ToUnit:
            return QStringLiteral("To unit");
        case StatusBar::LastCommand:
            return QStringLiteral("Last command");
        default:
            return {};
    }
}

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
    if (type == QAccessible::Description) return {};
    if (type != QAccessible::Name) return QAccessibleWidget::text(type);
    const int shown = panel();
    if (shown == StatusBar::Separator) return QStringLiteral("to");
    if (IsSpacer(shown)) return {};
    const QString panelText = static_cast<const QLabel*>(widget())->text();
    QString name = PurposeOf(shown);
    if (!panelText.isEmpty()) name += QStringLiteral(": ") + panelText;
    if (IsUnitPanel(shown) && bar().panelBevel(shown) == Bevel::Lowered) name += QStringLiteral(", held");
    return name;
}

QAccessible::State StatusPanelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (IsSpacer(panel())) state.invisible = true;
    return state;
}

void AnnounceHoldChange(QLabel& panel) {
    QAccessibleEvent event(&panel, QAccessible::NameChanged);
    Announce(event);
}

}  // namespace orvane
