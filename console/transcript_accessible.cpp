/*
 * Presents the transcript as one long string and converts between offsets in that string and
 * places within lines. The conversions rest on ends_, which Index() brings up to date with the
 * view. LineAt() and LineStart() read it as it stands, so a public method has to reach Index(),
 * directly or through characterCount(), before it uses them. Only the offsets are kept; line text
 * is decoded again for each request.
 */
#include "console/transcript_accessible.h"

#include <algorithm>
#include <limits>

#include "console/line_text_boundaries.h"
#include "console/text_bytes.h"
#include "console/transcript_view.h"
#include "window/reader_names.h"

namespace orvane {
namespace {

// Offsets cross Qt's interface as int; a transcript longer than that is read up to there.
int ToOffset(std::int64_t offset) {
    return static_cast<int>(std::min<std::int64_t>(offset, std::numeric_limits<int>::max()));
}

}  // namespace

TranscriptAccessible::TranscriptAccessible(TranscriptView* view)
    : TextWidgetAccessible(view, QAccessible::EditableText) {}

QAccessible::State TranscriptAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.editable = false;
    state.selectableText = false;
    return state;
}

QString TranscriptAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) return FromUtf8(reader_name::Transcript);
    return QAccessibleWidget::text(type);
}

TranscriptView& TranscriptAccessible::view() const {
    return *static_cast<TranscriptView*>(widget());
}

void TranscriptAccessible::Index() const {
    const TranscriptView& lines = view();
    if (clears_ != lines.clears() || ends_.size() > lines.lineCount()) {
        ends_.clear();
        clears_ = lines.clears();
    }
    // Each end builds on the one before it: lines of 3 and 5 characters get the ends 4 and 10, one
    // more each for the line break.
    for (std::size_t i = ends_.size(); i < lines.lineCount(); ++i)
        ends_.push_back(LineStart(i) + FromBytes(lines.line(i)).size() + 1);
}

std::size_t TranscriptAccessible::LineAt(std::int64_t offset) const {
    return static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end(), offset) - ends_.begin());
}

QString TranscriptAccessible::LineText(std::size_t line) const {
    return FromBytes(view().line(line)) + QLatin1Char('\n');
}

int TranscriptAccessible::characterCount() const {
    Index();
    return ToOffset(ends_.empty() ? 0 : ends_.back());
}

int TranscriptAccessible::cursorPosition() const {
    Index();
    return ToOffset(ends_.empty() ? 0 : LineStart(ends_.size() - 1));
}

QString TranscriptAccessible::text(int start, int end) const {
    Index();
    start = std::max(start, 0);
    end = std::min(end, characterCount());
    QString text;
    for (std::size_t line = LineAt(start); start < end; ++line) {
        std::int64_t lineStart = LineStart(line);
        std::int64_t from = start - lineStart;
        std::int64_t to = std::min<std::int64_t>(end, ends_[line]) - lineStart;
        text += LineText(line).mid(from, to - from);
        start = ToOffset(ends_[line]);
    }
    return text;
}

// Lines and paragraphs are the model's lines; characters, words and sentences are found within
// the line that holds the offset, by Qt's rules.
QString TranscriptAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                           int* end) const {
    int count = characterCount();
    if (offset == -1) offset = count;
    if (offset < 0 || offset > count) return NoText(start, end);
    if (boundary == QAccessible::NoBoundary) {
        *start = 0;
        *end = count;
        return text(0, count);
    }
    // No line holds the offset after the last line break; LineAt() would return an index past the
    // end of ends_.
    if (offset == count) {
        *start = *end = count;
        return {};
    }
    std::size_t line = LineAt(offset);
    int lineStart = ToOffset(LineStart(line));
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
        *start = lineStart;
        *end = ToOffset(ends_[line]);
        return LineText(line);
    }
    QString found = TextAtOffsetInLine(LineText(line), offset - lineStart, boundary, start, end);
    *start += lineStart;
    *end += lineStart;
    return found;
}

QRect TranscriptAccessible::characterRect(int offset) const {
    // Besides checking the range, characterCount() refreshes the index that the next lines read.
    if (offset < 0 || offset >= characterCount()) return {};
    const std::size_t line = LineAt(offset);
    const int index = static_cast<int>(offset - LineStart(line));
    const QRect rect = view().characterRect({line, index});
    return QRect(view().viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int TranscriptAccessible::offsetAtPoint(const QPoint& point) const {
    std::optional<TranscriptView::CharacterPlace> place = view().characterAt(view().viewport()->mapFromGlobal(point));
    if (!place) return -1;
    Index();
    return ToOffset(LineStart(place->line) + place->index);
}

}  // namespace orvane
