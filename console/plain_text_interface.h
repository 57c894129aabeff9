#pragma once

#include <QAccessibleTextInterface>

namespace orvane {

// A text that assistive technology reads but cannot select: one look for the whole text and the
// caret at the start unless said otherwise. The text itself, and where its characters stand on
// screen, are the deriving class's.
//
// The pieces before and after an offset are found from the piece at it: the piece before is the
// one that ends where the piece at the offset starts, the piece after starts where it ends. So a
// text that finds its pieces by lines never has to put its whole text together.
class PlainTextInterface : public QAccessibleTextInterface {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        int atStart = 0, atEnd = 0;
        textAtOffset(offset, boundary, &atStart, &atEnd);
        if (boundary == QAccessible::NoBoundary || atStart <= 0) return NoText(start, end);
        return textAtOffset(atStart - 1, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        int atStart = 0, atEnd = 0;
        textAtOffset(offset, boundary, &atStart, &atEnd);
        if (boundary == QAccessible::NoBoundary || atStart < 0 || atEnd >= characterCount()) return NoText(start, end);
        return textAtOffset(atEnd, boundary, start, end);
    }

protected:
    static QString NoText(int* start, int* end) {
        *start = *end = -1;
        return {};
    }
};

}  // namespace orvane
