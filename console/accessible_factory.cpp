#include "console/accessible_factory.h"

#include <QAccessible>
#include <QLabel>

#include "console/command_display.h"
#include "console/command_line_accessible.h"
#include "console/status_bar.h"
#include "console/status_panel_accessible.h"
#include "console/transcript_accessible.h"
#include "console/transcript_view.h"

namespace orvane {
namespace {

// The status bar's tooltip shows the whole unit pair to the eye; to readers its panels say it, and
// a reader that took the tooltip for the bar's description would say the pair before them.
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(StatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Description ? QString() : QAccessibleWidget::text(type);
    }
};

// Asked for every class of an object's lineage in turn; answers for the object itself.
QAccessibleInterface* AccessibleInterfaceOf(const QString&, QObject* object) {
    if (auto* view = qobject_cast<TranscriptView*>(object)) return new TranscriptAccessible(view);
    if (auto* display = qobject_cast<CommandDisplay*>(object)) return new CommandLineAccessible(display);
    if (auto* bar = qobject_cast<StatusBar*>(object)) return new StatusBarAccessible(bar);
    auto* label = qobject_cast<QLabel*>(object);
    if (label && qobject_cast<StatusBar*>(label->parent())) return new StatusPanelAccessible(label);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleInterfaceOf);
        return true;
    }();
    (void)installed;
}

}  // namespace orvane
