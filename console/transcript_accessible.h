#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/text_widget_accessible.h"

namespace orvane {

class TranscriptView;

// What assistive technology reads of the transcript: read-only text of many lines, each line
// followed by a line break, as the view shows them (not as they are wrapped on screen).
// Offsets count UTF-16 characters. The lines' offsets are indexed as they are asked for, one
// line at a time after the last one indexed, so that a new line costs one line's decoding, and
// a transcript that nobody reads costs nothing.
class TranscriptAccessible : public TextWidgetAccessible {
public:
    explicit TranscriptAccessible(TranscriptView* view);

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    // The start of the newest line: where reading the current line reads the latest result.
    int cursorPosition() const override;
    QString text(int start, int end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
    int characterCount() const override;
    // Screen rectangles on the rows as wrapped and drawn.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

private:
    TranscriptView& view() const;
    // Brings the index up to the view's lines.
    void Index() const;
    std::int64_t LineStart(std::size_t line) const { return line == 0 ? 0 : ends_[line - 1]; }
    // The line that holds `offset` (a valid offset before the end).
    std::size_t LineAt(std::int64_t offset) const;
    // A line as read: its text and its line break.
    QString LineText(std::size_t line) const;

    mutable std::vector<std::int64_t> ends_;  // the offset after each line's line break
    mutable std::uint64_t clears_ = 0;        // the view's clears() when the index was started
};

}  // namespace orvane
