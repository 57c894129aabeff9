#pragma once

#include <QString>

#include "console/text_widget_accessible.h"

namespace orvane {

class CommandDisplay;

// What assistive technology reads of the command display: one line of editable text, the line
// as typed. The blinking cursor mark is no part of it; the caret stands at the end of the line,
// where the mark is drawn. The line is edited by the keys the main window receives.
class CommandLineAccessible : public TextWidgetAccessible {
public:
    explicit CommandLineAccessible(CommandDisplay* display);

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    int cursorPosition() const override { return characterCount(); }
    QString text(int start, int end) const override;
    int characterCount() const override;

private:
    QString line() const;
};

// The command line as read: the displayed text without its cursor mark.
QString SpokenCommandLine(const QString& displayed);

// Tells assistive technology how the line read changed from `previous` (as displayed) to what
// the display shows now: nothing when only the mark blinked, else the characters inserted or
// removed at the end, or the whole line replaced, and the caret's new place.
void AnnounceCommandLineChange(CommandDisplay& display, const QString& previous);

}  // namespace orvane
