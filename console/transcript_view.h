#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/line_wrapper.h"
#include "console/transcript_rows.h"
#include "engine/transcript_buffer.h"

namespace orvane {

// Why a view of its own rather than Qt's QPlainTextEdit: a transcript grows one line at a time,
// and appending 100,000 lines one by one took QPlainTextEdit about 5.5 s against about 60 ms for
// this view (bench/window/transcript_bench, the first line it prints; 2-core machine, Qt 6.4).
// Once the lines are in, one command's lines cost both well under a millisecond. Measure again
// before replacing it.
//
// The read-only transcript (output): the console's lines (a TranscriptBuffer that the console
// owns), as many as the view has been told of, wrapped at the control's width, with a
// vertical scroll bar. It lays out and draws only what it must, so that it stays quick with
// a million lines and with lines of many thousand words:
//   - appending stores the line and asks for one layout pass, which runs once the current
//     handler has returned: a command's lines are laid out together and drawn with one repaint;
//   - the layout keeps only the number of rows of each line (TranscriptRows), so scrolling is
//     measured in rows; the rows themselves are found again when a line is drawn, and kept for
//     long lines;
//   - a new width wraps at once only the lines on screen; the scroll bar counts the others by
//     estimate until they are wrapped in idle time, a slice at a time. The lines on screen keep
//     their place meanwhile: the newest stays at the bottom when it was shown, otherwise the top
//     line stays at the top. What is drawn is always wrapped exactly;
//   - after every append the view scrolls to show the newest line.
// It never takes the keyboard focus; a mouse press in it is reported by mousePressed(). Its
// context menu copies lines to the clipboard (transcript_menu.h).
class TranscriptView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TranscriptView(const TranscriptBuffer& lines, QWidget* parent = nullptr);
    ~TranscriptView() override;

    // The lines' store has a new last line, or is about to lose its lines; what the view shows
    // and tells assistive technology follows these, not the store.
    void lineAppended();
    void clear();
    // The lines shown: the store's first lineCount() lines.
    std::size_t lineCount() const { return count_; }
    std::string_view line(std::size_t index) const { return model_.line(index); }
    // How many times the view was cleared: tells those who index its lines that their index is
    // stale, even when as many lines have been appended since.
    std::uint64_t clears() const { return clears_; }
    const TranscriptBuffer& model() const { return model_; }

    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);

    // The layout as it stands once the pending pass has run (used by tests and benchmarks).
    std::int64_t rowCount();
    std::int64_t topRow();
    int visibleRowCount() const;
    // The line drawn at a point of the viewport, if any.
    std::optional<std::size_t> lineAt(QPoint point);
    // A character of a line: its index in the line's text as drawn (UTF-16); the line's length
    // stands for the line break after its last character.
    struct CharacterPlace {
        std::size_t line = 0;
        int index = 0;
    };
    // Where a character is drawn, in viewport coordinates, on its wrapped row; a row scrolled out
    // of view lies above or below the viewport. The line break takes a space's width after the
    // line's last character.
    QRect characterRect(CharacterPlace place);
    // The character drawn at a point of the viewport, if any.
    std::optional<CharacterPlace> characterAt(QPoint point);
    // Whether lines are still to be wrapped in idle time after a change of width.
    bool wrappingInIdleTime() const { return idleWrap_.isActive(); }
    // How many times the lines have been drawn.
    int paintCount() const { return paintCount_; }

    // A memo shrinks with its window as far as the window goes.
    QSize minimumSizeHint() const override { return {0, 0}; }

signals:
    void mousePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Moving the scroll bar repaints through scrolled(), which knows when nothing shown moved.
    void scrollContentsBy(int, int) override {}

private:
    struct WrappedLine {
        QString text;
        std::vector<int> rowStarts;
        qreal oneRowWidth = 0;
    };
    // Where the view stands: at the end (the newest line at the bottom) or at a top row.
    struct Position {
        bool atEnd = true;
        TranscriptRows::Place top;
    };

    void requestLayout();
    void layOutPendingLines();
    void layOutAll();
    void followWidth();
    void wrapInIdleTime();
    void scrolled();
    Position position() const;
    void moveTo(const Position& position);
    const WrappedLine& wrapped(std::size_t index, WrappedLine& scratch);
    int countRows(std::size_t index, qreal* oneRowWidth = nullptr);
    qreal wrapWidth() const;
    int rowHeight() const;
    void drawLine(QPainter& painter, const WrappedLine& line, std::int64_t firstRow, int& y);
    // The rows of a wrapped line and where its characters stand on them.
    static int RowOf(const WrappedLine& line, int index);
    static int RowEnd(const WrappedLine& line, int row);
    qreal XOf(const WrappedLine& line, int row, int index) const;

    const TranscriptBuffer& model_;
    std::size_t count_ = 0;
    std::uint64_t clears_ = 0;
    std::unique_ptr<LineWrapper> wrapper_;
    TranscriptRows rows_;
    std::unordered_map<std::size_t, WrappedLine> longLines_;
    QTimer idleWrap_;
    bool layoutRequested_ = false;
    bool moving_ = false;  // the layout, not the user, is setting the scroll bar
    QColor textColor_ = Qt::white;
    QColor backgroundColor_ = Qt::black;
    int paintCount_ = 0;
};

}  // namespace orvane
