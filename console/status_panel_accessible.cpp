/*
 * Works out a status panel's spoken name and visibility each time they are asked for: the label's
 * place among the bar's panels picks the wording, and its text and bevel supply the rest.
 */
#include "console/status_panel_accessible.h"

#include <QLabel>

#include "console/accessible_events.h"
#include "console/status_bar.h"
#include "console/text_bytes.h"
#include "window/reader_names.h"

namespace orvane {

StatusPanelAccessible::StatusPanelAccessible(QLabel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

// The label's direct parent must be a StatusBar, as the cast is unchecked.
const StatusBar& StatusPanelAccessible::bar() const {
    return *static_cast<const StatusBar*>(widget()->parentWidget());
}

int StatusPanelAccessible::panel() const {
    for (int panel = 0; panel < StatusBar::PanelCount; ++panel)
        if (bar().panelLabel(panel) == widget()) return panel;
    // A label the bar has not stored yet matches no entry, so it is read as a spacer until it has
    // been.
    return StatusBar::Spacer;
}

QString StatusPanelAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Description) return {};
    if (type != QAccessible::Name) return QAccessibleWidget::text(type);
    const int shown = panel();
    const QString panelText = static_cast<const QLabel*>(widget())->text();
    return FromUtf8(
        reader_name::StatusPanel(shown, ToUtf8(panelText).toStdString(), bar().panelBevel(shown) == Bevel::Lowered));
}

QAccessible::State StatusPanelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (!reader_name::ShownToReaders(panel())) state.invisible = true;
    return state;
}

void AnnounceHoldChange(QLabel& panel) {
    QAccessibleEvent event(&panel, QAccessible::NameChanged);
    Announce(event);
}

}  // namespace orvane
