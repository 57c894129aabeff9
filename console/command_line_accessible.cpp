#include "console/command_line_accessible.h"

#include <algorithm>

#include "console/accessible_events.h"
#include "console/command_display.h"
#include "console/line_editing.h"
#include "console/text_bytes.h"

namespace orvane {
namespace {

const QString CommandLineName = QStringLiteral("Command line");

int Length(const QString& text) {
    return static_cast<int>(text.size());
}

}  // namespace

QString SpokenCommandLine(const QString& displayed) {
    return FromBytes(WithoutMark(ToBytes(displayed)));
}

CommandLineAccessible::CommandLineAccessible(CommandDisplay* display)
    : TextWidgetAccessible(display, QAccessible::EditableText) {}

QAccessible::State CommandLineAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = false;
    return state;
}

QString CommandLineAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) return line();
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) return CommandLineName;
    return QAccessibleWidget::text(type);
}

QString CommandLineAccessible::line() const {
    return SpokenCommandLine(static_cast<const CommandDisplay*>(widget())->text());
}

QString CommandLineAccessible::text(int start, int end) const {
    start = std::max(start, 0);
    return line().mid(start, std::max(end - start, 0));
}

int CommandLineAccessible::characterCount() const {
    return Length(line());
}

void AnnounceCommandLineChange(CommandDisplay& display, const QString& previous) {
    if (!AccessibilityListening()) return;
    const QString before = SpokenCommandLine(previous);
    const QString after = SpokenCommandLine(display.text());
    if (before == after) return;
    if (after.startsWith(before)) {
        QAccessibleTextInsertEvent event(&display, Length(before), after.mid(before.size()));
        Announce(event);
    } else if (before.startsWith(after)) {
        QAccessibleTextRemoveEvent event(&display, Length(after), before.mid(after.size()));
        Announce(event);
    } else {
        QAccessibleTextUpdateEvent event(&display, 0, before, after);
        Announce(event);
    }
    QAccessibleTextCursorEvent cursor(&display, Length(after));
    Announce(cursor);
}

}  // namespace orvane
