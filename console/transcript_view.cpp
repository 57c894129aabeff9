/*
 * Shows a growing list of lines wrapped to the viewport, with a scroll bar that counts in rows.
 * New lines only raise count_; layOutPendingLines later wraps those from rows_.lineCount() up to
 * count_, and the queries that depend on the layout run it first. Changes of place go through
 * moveTo, which has the rows to be shown wrapped before it sets the bar, while moving_ stops the
 * bar's signal from coming back through scrolled. rows_ and longLines_ hold results for one font
 * and one width, so a change of either must renew both.
 */
#include "console/transcript_view.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <limits>

#include "console/text_bytes.h"
#include "console/transcript_menu.h"

namespace orvane {
namespace {

constexpr int Margin = 2;
// Lines at least this long keep their wrapped rows between repaints.
constexpr int LongLine = 2048;
constexpr std::size_t MaxLongLinesKept = 8;
// Wrapping in idle time gives the event loop back after this long.
constexpr auto IdleSlice = std::chrono::microseconds(500);

}  // namespace

// model_ is a reference and rows_ calls back into countRows, so the buffer must exist for as long
// as the view reads lines.
TranscriptView::TranscriptView(const TranscriptBuffer& lines, QWidget* parent)
    : QAbstractScrollArea(parent),
      model_(lines),
      wrapper_(std::make_unique<LineWrapper>(font())),
      rows_([this](std::size_t index) { return countRows(index); }) {
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    // A bar that came and went would change the viewport's width, and with it the very row count
    // that decides whether a bar is needed.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Qt no longer clears the background, so paintEvent has to fill the whole viewport.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    rows_.SetWidth(wrapWidth());
    idleWrap_.setInterval(0);
    connect(&idleWrap_, &QTimer::timeout, this, &TranscriptView::wrapInIdleTime);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TranscriptView::scrolled);
}

TranscriptView::~TranscriptView() = default;

void TranscriptView::lineAppended() {
    ++count_;
    requestLayout();
}

void TranscriptView::clear() {
    count_ = 0;
    ++clears_;
    rows_.Clear();
    // Line numbers start again from 0, so a kept wrap would be taken for that of a new line.
    longLines_.clear();
    idleWrap_.stop();
    moveTo({});
    viewport()->update();
}

void TranscriptView::setTextColor(const QColor& color) {
    textColor_ = color;
    viewport()->update();
}

void TranscriptView::setBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    viewport()->update();
}

std::int64_t TranscriptView::rowCount() {
    layOutPendingLines();
    return rows_.rowCount();
}

std::int64_t TranscriptView::topRow() {
    layOutPendingLines();
    return verticalScrollBar()->value();
}

// Counts whole rows: at a height of 100 with rows of 16, (100 - 2) / 16 gives 6, though the 2
// pixels left may show part of a seventh.
int TranscriptView::visibleRowCount() const {
    return std::max(1, (viewport()->height() - Margin) / rowHeight());
}

std::optional<std::size_t> TranscriptView::lineAt(QPoint point) {
    layOutPendingLines();
    if (!viewport()->rect().contains(point)) return std::nullopt;
    // With the bar at 40 and rows of 16, y = 35 gives 40 + 33 / 16 = row 42. Points in the top
    // margin count as the first row shown.
    std::int64_t row = verticalScrollBar()->value() + std::max(0, point.y() - Margin) / rowHeight();
    TranscriptRows::Place place = rows_.PlaceOf(row);
    if (place.line >= count_) return std::nullopt;
    return place.line;
}

QRect TranscriptView::characterRect(CharacterPlace place) {
    layOutPendingLines();
    if (place.line >= count_) return {};
    WrappedLine scratch;
    const WrappedLine& line = wrapped(place.line, scratch);
    const int index = std::clamp(place.index, 0, static_cast<int>(line.text.size()));
    const int row = RowOf(line, index);
    const std::int64_t rowsFromTop = rows_.RowsBefore(place.line) + row - verticalScrollBar()->value();
    // Keeps y within about half the range of int, so that the conversion to a QRect cannot
    // overflow: rows of 16 allow 67108863 rows either way.
    const std::int64_t farthest = std::numeric_limits<int>::max() / (2 * rowHeight());
    const qreal y = Margin + static_cast<qreal>(std::clamp(rowsFromTop, -farthest, farthest)) * rowHeight();
    const qreal x = XOf(line, row, index);
    const qreal width = index < line.text.size() ? XOf(line, row, index + 1) - x
                                                 : QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
    return QRectF(x, y, width, rowHeight()).toAlignedRect();
}

std::optional<TranscriptView::CharacterPlace> TranscriptView::characterAt(QPoint point) {
    std::optional<std::size_t> index = lineAt(point);
    if (!index) return std::nullopt;
    const std::int64_t row = verticalScrollBar()->value() + std::max(0, point.y() - Margin) / rowHeight();
    const std::int64_t rowInLine = rows_.PlaceOf(row).row;
    WrappedLine scratch;
    const WrappedLine& line = wrapped(*index, scratch);
    if (rowInLine >= static_cast<std::int64_t>(line.rowStarts.size())) return std::nullopt;
    const int shownRow = static_cast<int>(rowInLine);
    const int start = line.rowStarts[shownRow], end = RowEnd(line, shownRow);
    if (point.x() < XOf(line, shownRow, start)) return std::nullopt;
    // The first character whose right edge lies beyond the point is the one hit.
    for (int i = start; i < end; ++i)
        if (point.x() < XOf(line, shownRow, i + 1)) return CharacterPlace{*index, i};
    // The last row ends with the line break, a space wide.
    const bool lastRow = shownRow + 1 == static_cast<int>(line.rowStarts.size());
    const qreal lineBreakEnd = XOf(line, shownRow, end) + QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
    if (lastRow && point.x() < lineBreakEnd) return CharacterPlace{*index, end};
    return std::nullopt;
}

// Needs ascending row starts. With starts 0, 10 and 25, index 10 is on row 1, and index 30, past
// the last start, is on row 2.
int TranscriptView::RowOf(const WrappedLine& line, int index) {
    auto after = std::upper_bound(line.rowStarts.begin(), line.rowStarts.end(), index);
    return std::max(0, static_cast<int>(after - line.rowStarts.begin()) - 1);
}

int TranscriptView::RowEnd(const WrappedLine& line, int row) {
    return row + 1 < static_cast<int>(line.rowStarts.size()) ? line.rowStarts[row + 1]
                                                             : static_cast<int>(line.text.size());
}

// As drawLine puts the row's text at the margin.
qreal TranscriptView::XOf(const WrappedLine& line, int row, int index) const {
    const int start = line.rowStarts[row];
    return Margin + QFontMetricsF(font()).horizontalAdvance(line.text.mid(start, index - start));
}

// However many lines are appended before the event loop runs, one call is queued. If a query lays
// them out earlier, that call finds the counts equal and returns.
void TranscriptView::requestLayout() {
    if (layoutRequested_) return;
    layoutRequested_ = true;
    QMetaObject::invokeMethod(this, &TranscriptView::layOutPendingLines, Qt::QueuedConnection);
}

void TranscriptView::layOutPendingLines() {
    layoutRequested_ = false;
    if (rows_.lineCount() == count_) return;
    // Comes before the loop because countRows wraps at rows_.width(), which must be the present
    // width.
    followWidth();
    for (std::size_t i = rows_.lineCount(); i < count_; ++i) {
        qreal oneRowWidth = 0;
        int rows = countRows(i, &oneRowWidth);
        rows_.Append(oneRowWidth, rows);
    }
    moveTo({});
    viewport()->update();
}

// Emptying rows_ makes all count_ lines pending again, so they are wrapped here and now, not
// estimated, and the view goes to the newest line.
void TranscriptView::layOutAll() {
    rows_.Clear();
    longLines_.clear();
    idleWrap_.stop();
    layOutPendingLines();
}

// A new width: the rows of every line are estimated at once and wrapped exactly later.
void TranscriptView::followWidth() {
    if (rows_.width() == wrapWidth()) return;
    rows_.SetWidth(wrapWidth());
    // wrapped() looks up kept lines by index alone and would hand out rows of the old width.
    longLines_.clear();
    if (rows_.exact())
        idleWrap_.stop();
    else
        idleWrap_.start();
}

void TranscriptView::wrapInIdleTime() {
    // Taken before refining, because the bar's value means another place once the totals change:
    // if an earlier block estimated at 300 rows has 320, the bar must move by 20 to keep the same
    // line on top.
    Position kept = position();
    if (rows_.RefineUntil(std::chrono::steady_clock::now() + IdleSlice)) idleWrap_.stop();
    moveTo(kept);
}

// The user moved the scroll bar: the rows it now shows are wrapped before they are drawn.
void TranscriptView::scrolled() {
    if (moving_) return;
    QScrollBar* bar = verticalScrollBar();
    std::int64_t value = bar->value();
    bool atEnd = value >= bar->maximum();
    if (!atEnd) {
        rows_.RefineRows(value, visibleRowCount());
        // Refining may have shortened the total: with 20 rows to a page, value 975 is short of the
        // end at 1000 rows but at the end at 990.
        atEnd = value >= rows_.rowCount() - visibleRowCount();
    }
    moveTo(atEnd ? Position{} : Position{false, rows_.PlaceOf(value)});
    viewport()->update();
}

TranscriptView::Position TranscriptView::position() const {
    const QScrollBar* bar = verticalScrollBar();
    // When all the rows fit, value and maximum are both 0, which counts as the end.
    if (bar->value() >= bar->maximum()) return {};
    return {false, rows_.PlaceOf(bar->value())};
}

// Wraps the lines shown from `position` and sets the scroll bar to the rows as now counted.
void TranscriptView::moveTo(const Position& position) {
    std::int64_t page = visibleRowCount();
    std::int64_t top = 0;
    bool atEnd = position.atEnd || position.top.line >= rows_.lineCount();
    if (atEnd) {
        rows_.RefineLastRows(page);
    } else {
        // Must be refined before RowsOf is used, which may otherwise be an estimate. A place on
        // row 7 of a line that now has 5 rows moves to its last, row 4.
        rows_.RefineBlockOf(position.top.line);
        std::int64_t rowInLine = std::min(position.top.row, rows_.RowsOf(position.top.line) - 1);
        top = rows_.RowsBefore(position.top.line) + rowInLine;
        rows_.RefineRows(top, page);
    }
    // Read only after refining, which changes the total. With 1000 rows and a page of 20 the last
    // top row is 980; fewer rows than a page give 0.
    std::int64_t maximum = std::max<std::int64_t>(0, rows_.rowCount() - page);
    int barMaximum = static_cast<int>(std::min<std::int64_t>(maximum, std::numeric_limits<int>::max()));
    QScrollBar* bar = verticalScrollBar();
    // Covers setRange too, since a smaller range can change the value and emit valueChanged by
    // itself.
    moving_ = true;
    bar->setRange(0, barMaximum);
    bar->setPageStep(static_cast<int>(page));
    bar->setSingleStep(1);
    bar->setValue(atEnd ? barMaximum : static_cast<int>(std::min<std::int64_t>(top, barMaximum)));
    moving_ = false;
}

int TranscriptView::countRows(std::size_t index, qreal* oneRowWidth) {
    const std::string_view bytes = model_.line(index);
    if (bytes.size() < LongLine) return wrapper_->RowCount(FromBytes(bytes), rows_.width(), oneRowWidth);
    WrappedLine scratch;
    // A long line goes through wrapped() so that the work of counting its rows is kept for drawing
    // them.
    const WrappedLine& line = wrapped(index, scratch);
    if (oneRowWidth) *oneRowWidth = line.oneRowWidth;
    return static_cast<int>(line.rowStarts.size());
}

// The result refers either to scratch or to an entry of longLines_, so scratch must outlive its
// use, and a later call that empties the map ends a kept reference.
const TranscriptView::WrappedLine& TranscriptView::wrapped(std::size_t index, WrappedLine& scratch) {
    auto kept = longLines_.find(index);
    if (kept != longLines_.end()) return kept->second;
    const std::string_view bytes = model_.line(index);
    scratch.text = FromBytes(bytes);
    scratch.rowStarts = wrapper_->RowStarts(scratch.text, rows_.width(), &scratch.oneRowWidth);
    if (bytes.size() < LongLine) return scratch;
    if (longLines_.size() >= MaxLongLinesKept) longLines_.clear();
    return longLines_[index] = std::move(scratch);
}

qreal TranscriptView::wrapWidth() const {
    return std::max(1, viewport()->width() - 2 * Margin);
}

int TranscriptView::rowHeight() const {
    // Never 0, because other methods divide by it.
    return std::max(1, fontMetrics().lineSpacing());
}

void TranscriptView::paintEvent(QPaintEvent*) {
    ++paintCount_;
    layOutPendingLines();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), backgroundColor_);
    painter.setPen(textColor_);
    painter.setFont(font());
    TranscriptRows::Place top = rows_.PlaceOf(verticalScrollBar()->value());
    int y = Margin;
    // Only the top line can start partway through its rows. drawLine moves y down, which ends the
    // loop at the lower edge.
    for (std::size_t index = top.line; index < count_ && y < viewport()->height(); ++index) {
        WrappedLine scratch;
        drawLine(painter, wrapped(index, scratch), index == top.line ? top.row : 0, y);
    }
}

void TranscriptView::drawLine(QPainter& painter, const WrappedLine& line, std::int64_t firstRow, int& y) {
    int ascent = fontMetrics().ascent();
    std::int64_t rows = static_cast<std::int64_t>(line.rowStarts.size());
    for (std::int64_t row = firstRow; row < rows && y < viewport()->height(); ++row, y += rowHeight()) {
        int start = line.rowStarts[row];
        // drawText takes the baseline, hence the ascent added to the row's top.
        painter.drawText(QPointF(Margin, y + ascent), line.text.mid(start, RowEnd(line, int(row)) - start));
    }
}

void TranscriptView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The newest line stays at the bottom if it was there; otherwise the top line stays at the top,
    // from its first row when the rows are new.
    Position kept = position();
    // The place was read first, as followWidth replaces the counts it was read from. A change of
    // height alone still needs moveTo, because the page and the bar's range depend on it.
    if (rows_.width() != wrapWidth()) {
        kept.top.row = 0;
        followWidth();
    }
    moveTo(kept);
}

void TranscriptView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // The old wrapper was built from the old font, so it is replaced before layOutAll wraps with
    // it.
    wrapper_ = std::make_unique<LineWrapper>(font());
    layOutAll();
}

void TranscriptView::mousePressEvent(QMouseEvent* event) {
    QAbstractScrollArea::mousePressEvent(event);
    emit mousePressed();
}

// The menu works without the focus: it takes the keys while it is open and hands them back to
// the window when it closes.
void TranscriptView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateTranscriptMenu(model_, lineAt(event->pos()), this);
    // popup returns at once, so the menu has to live on after this handler.
    menu->popup(event->globalPos());
}

}  // namespace orvane
