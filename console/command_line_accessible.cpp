/*
 * Presents two texts as one: offsets below the transcript's length belong to the transcript, and
 * the rest, less that length, to the command line. Each query finds this split anew, since the
 * transcript grows, and passes the offset to the transcript's own interface or to the display.
 * Without a transcript the split is 0 and the command line is the whole text. Results from the
 * command line's part are shifted back by the split before they are returned.
 */
#include "console/command_line_accessible.h"

#include <algorithm>

#include "console/command_display.h"
#include "console/line_text_boundaries.h"
#include "console/text_bytes.h"
#include "console/transcript_view.h"
#include "editor/line_editing.h"
#include "window/reader_names.h"

namespace orvane {
namespace {

int Length(const QString& text) {
    return static_cast<int>(text.size());
}

}  // namespace

CommandLineAccessible::CommandLineAccessible(CommandDisplay* display)
    : TextWidgetAccessible(display, QAccessible::Terminal) {}

QAccessible::State CommandLineAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    return state;
}

QString CommandLineAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) return line();
    // A name set on the widget itself goes before this one.
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) return FromUtf8(reader_name::CommandLine);
    return QAccessibleWidget::text(type);
}

CommandDisplay& CommandLineAccessible::display() const {
    return *static_cast<CommandDisplay*>(widget());
}

QString CommandLineAccessible::line() const {
    return display().spokenText();
}

QAccessibleTextInterface* CommandLineAccessible::transcript() const {
    // The display's pointer turns null when the transcript is destroyed, so it is asked for at
    // each call and not kept.
    if (!display().transcript()) return nullptr;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(display().transcript());
    return accessible ? accessible->textInterface() : nullptr;
}

int CommandLineAccessible::transcriptLength() const {
    QAccessibleTextInterface* lines = transcript();
    return lines ? lines->characterCount() : 0;
}

int CommandLineAccessible::characterCount() const {
    return transcriptLength() + Length(line());
}

QString CommandLineAccessible::text(int start, int end) const {
    const int split = transcriptLength();
    start = std::max(start, 0);
    end = std::min(end, characterCount());
    if (start >= end) return {};
    QString text;
    // A start below the split means the split is above 0, so there is a transcript to call.
    if (start < split) text = transcript()->text(start, std::min(end, split));
    // With a split of 10 and the line "5 km", the range 8 to 12 takes two characters from the
    // transcript and then "5 " from the line.
    if (end > split) text += line().mid(std::max(start - split, 0), end - std::max(start, split));
    return text;
}

// Offsets in the transcript are the transcript's own; the command line is the last line, the one
// the caret is on.
QString CommandLineAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                            int* end) const {
    const int count = characterCount();
    // -1 stands for the end of the text, where the caret is.
    if (offset == -1) offset = count;
    if (offset < 0 || offset > count) return NoText(start, end);
    if (boundary == QAccessible::NoBoundary) {
        *start = 0;
        *end = count;
        return text(0, count);
    }
    const int split = transcriptLength();
    // The transcript comes first in the joined text, so its boundaries need no shift.
    if (offset < split) return transcript()->textAtOffset(offset, boundary, start, end);
    // Tested before the end of the text is, so that a reader asking for the line at the caret gets
    // the command line and not an empty text.
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
        *start = split;
        *end = count;
        return line();
    }
    if (offset == count) {
        *start = *end = count;
        return {};
    }
    // This works in offsets within the line: the split comes off before the call and is added to
    // both boundaries after it.
    QString found = TextAtOffsetInLine(line(), offset - split, boundary, start, end);
    *start += split;
    *end += split;
    return found;
}

QRect CommandLineAccessible::characterRect(int offset) const {
    const int split = transcriptLength();
    // The character count itself is allowed, and gives the place where the mark is drawn.
    if (offset < 0 || offset > characterCount()) return {};
    if (offset < split) return transcript()->characterRect(offset);
    const QRect rect = display().characterRect(offset - split);
    return QRect(display().mapToGlobal(rect.topLeft()), rect.size());
}

int CommandLineAccessible::offsetAtPoint(const QPoint& point) const {
    std::optional<int> index = display().characterAt(display().mapFromGlobal(point));
    // The display's text can be longer than the spoken line by its mark; a point on the mark is no
    // character of this text and gives -1.
    if (index) return *index < Length(line()) ? transcriptLength() + *index : -1;
    // Points where the display has no character are left to the transcript, which takes them in
    // screen coordinates.
    QAccessibleTextInterface* lines = transcript();
    return lines ? lines->offsetAtPoint(point) : -1;
}

}  // namespace orvane
