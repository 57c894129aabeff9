#include "console/transcript_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <limits>

namespace orvane {
namespace {

constexpr int Margin = 2;
// Lines at least this long keep their wrapped rows between repaints.
constexpr int LongLine = 2048;
constexpr std::size_t MaxLongLinesKept = 8;

}  // namespace

TranscriptView::TranscriptView(QWidget* parent)
    : QAbstractScrollArea(parent), wrapper_(std::make_unique<LineWrapper>(font())) {
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

TranscriptView::~TranscriptView() = default;

void TranscriptView::appendLine(std::string line) {
    model_.Append(std::move(line));
    requestLayout();
}

void TranscriptView::clear() {
    model_.Clear();
    rowsThrough_.clear();
    longLines_.clear();
    updateScrollRange(true);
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
    return rowsThrough_.empty() ? 0 : rowsThrough_.back();
}

std::int64_t TranscriptView::topRow() {
    layOutPendingLines();
    return verticalScrollBar()->value();
}

int TranscriptView::visibleRowCount() const {
    return std::max(1, (viewport()->height() - Margin) / rowHeight());
}

void TranscriptView::requestLayout() {
    if (layoutRequested_) return;
    layoutRequested_ = true;
    QMetaObject::invokeMethod(this, &TranscriptView::layOutPendingLines, Qt::QueuedConnection);
}

void TranscriptView::layOutPendingLines() {
    layoutRequested_ = false;
    if (rowsThrough_.size() == model_.size()) return;
    rowsThrough_.reserve(model_.size());
    std::int64_t total = rowsThrough_.empty() ? 0 : rowsThrough_.back();
    for (std::size_t i = rowsThrough_.size(); i < model_.size(); ++i) rowsThrough_.push_back(total += countRows(i));
    updateScrollRange(true);
    viewport()->update();
}

void TranscriptView::layOutAll() {
    rowsThrough_.clear();
    longLines_.clear();
    layOutPendingLines();
}

void TranscriptView::updateScrollRange(bool showNewest) {
    std::int64_t rows = rowsThrough_.empty() ? 0 : rowsThrough_.back();
    std::int64_t maximum = std::max<std::int64_t>(0, rows - visibleRowCount());
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, static_cast<int>(std::min<std::int64_t>(maximum, std::numeric_limits<int>::max())));
    bar->setPageStep(visibleRowCount());
    bar->setSingleStep(1);
    if (showNewest) bar->setValue(bar->maximum());
}

int TranscriptView::countRows(std::size_t index) {
    const std::string& bytes = model_.line(index);
    if (bytes.size() < LongLine) return wrapper_->RowCount(QString::fromLocal8Bit(bytes), wrapWidth());
    WrappedLine scratch;
    return static_cast<int>(wrapped(index, scratch).rowStarts.size());
}

const TranscriptView::WrappedLine& TranscriptView::wrapped(std::size_t index, WrappedLine& scratch) {
    auto kept = longLines_.find(index);
    if (kept != longLines_.end()) return kept->second;
    const std::string& bytes = model_.line(index);
    scratch.text = QString::fromLocal8Bit(bytes);
    scratch.rowStarts = wrapper_->RowStarts(scratch.text, wrapWidth());
    if (bytes.size() < LongLine) return scratch;
    if (longLines_.size() >= MaxLongLinesKept) longLines_.clear();
    return longLines_[index] = std::move(scratch);
}

qreal TranscriptView::wrapWidth() const {
    return std::max(1, viewport()->width() - 2 * Margin);
}

int TranscriptView::rowHeight() const {
    return std::max(1, fontMetrics().lineSpacing());
}

void TranscriptView::paintEvent(QPaintEvent*) {
    ++paintCount_;
    layOutPendingLines();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), backgroundColor_);
    painter.setPen(textColor_);
    painter.setFont(font());
    std::int64_t top = verticalScrollBar()->value();
    auto first = std::upper_bound(rowsThrough_.begin(), rowsThrough_.end(), top);
    std::size_t index = static_cast<std::size_t>(first - rowsThrough_.begin());
    int rowInLine = static_cast<int>(top - (index == 0 ? 0 : rowsThrough_[index - 1]));
    int y = Margin;
    for (; index < model_.size() && y < viewport()->height(); ++index, rowInLine = 0) {
        WrappedLine scratch;
        drawLine(painter, wrapped(index, scratch), rowInLine, y);
    }
}

void TranscriptView::drawLine(QPainter& painter, const WrappedLine& line, int firstRow, int& y) {
    int ascent = fontMetrics().ascent();
    int rows = static_cast<int>(line.rowStarts.size());
    for (int row = firstRow; row < rows && y < viewport()->height(); ++row, y += rowHeight()) {
        int start = line.rowStarts[row];
        int end = row + 1 < rows ? line.rowStarts[row + 1] : static_cast<int>(line.text.size());
        painter.drawText(QPointF(Margin, y + ascent), line.text.mid(start, end - start));
    }
}

void TranscriptView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    QScrollBar* bar = verticalScrollBar();
    bool atNewest = bar->value() == bar->maximum();
    if (event->oldSize().width() == event->size().width()) return updateScrollRange(atNewest);
    // A new width wraps every line anew; the line at the top stays at the top.
    auto top = std::upper_bound(rowsThrough_.begin(), rowsThrough_.end(), std::int64_t{bar->value()});
    std::size_t topLine = static_cast<std::size_t>(top - rowsThrough_.begin());
    layOutAll();
    if (!atNewest && topLine > 0 && topLine <= rowsThrough_.size())
        bar->setValue(static_cast<int>(std::min<std::int64_t>(rowsThrough_[topLine - 1], bar->maximum())));
}

void TranscriptView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    wrapper_ = std::make_unique<LineWrapper>(font());
    layOutAll();
}

void TranscriptView::mousePressEvent(QMouseEvent* event) {
    QAbstractScrollArea::mousePressEvent(event);
    emit mousePressed();
}

}  // namespace orvane
