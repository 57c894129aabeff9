#pragma once

#include <QString>

#include "console/text_widget_accessible.h"

namespace orvane {

class CommandDisplay;

// What assistive technology reads of the command display, which holds the keyboard focus: a
// terminal named "Command line" whose text is the transcript shown below it followed by the
// command line as typed, so that a screen reader speaks what arrives in the transcript as it
// speaks a terminal's output. The blinking cursor mark is no part of it; the caret stands at the
// end, where the mark is drawn. The line is edited by the keys the main window receives.
class CommandLineAccessible : public TextWidgetAccessible {
public:
    explicit CommandLineAccessible(CommandDisplay* display);

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    int cursorPosition() const override { return characterCount(); }
    QString text(int start, int end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

private:
    CommandDisplay& display() const;
    QString line() const;
    // The transcript's text, read through its own interface (none when there is no transcript).
    QAccessibleTextInterface* transcript() const;
    int transcriptLength() const;
};

}  // namespace orvane
