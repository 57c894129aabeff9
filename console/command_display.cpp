/*
 * Paints one line of text and tells where its characters stand, by index or by point. Both answers
 * come from XOf, which measures from the same indent that painting uses; if the two differed, the
 * positions reported would drift from what is drawn. The setters store a value and schedule a
 * repaint, and a chosen paste is only signalled.
 */
#include "console/command_display.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "console/transcript_view.h"

namespace orvane {
namespace {

constexpr int TextIndent = 1;  // the text starts right at the inner edge, as a label's does

}  // namespace

CommandDisplay::CommandDisplay(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not clear the background first, so paintEvent must fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The layout disregards the size hint, so a long line does not widen the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void CommandDisplay::setText(const QString& text, const QString& spokenText) {
    // Stored before the early return, because the spoken text can change while the shown text
    // stays the same.
    spokenText_ = spokenText;
    if (text == text_) return;
    text_ = text;
    update();
}

void CommandDisplay::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void CommandDisplay::setBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    update();
}

TranscriptView* CommandDisplay::transcript() const {
    return transcript_;
}

void CommandDisplay::setTranscript(TranscriptView* transcript) {
    transcript_ = transcript;
}

QRect CommandDisplay::characterRect(int index) const {
    index = std::clamp(index, 0, static_cast<int>(text_.size()));
    const qreal x = XOf(index);
    // The place past the last character has no width of its own, so it takes that of an
    // underscore.
    const qreal width = index < text_.size() ? XOf(index + 1) - x : fontMetrics().horizontalAdvance(QLatin1Char('_'));
    const int height = fontMetrics().height();
    return QRectF(x, (this->height() - height) / 2, width, height).toAlignedRect();
}

std::optional<int> CommandDisplay::characterAt(QPoint point) const {
    if (!rect().contains(point) || point.x() < XOf(0)) return std::nullopt;
    // The first right edge beyond the point decides: with edges at 1, 9 and 17, x = 9 gives index
    // 1.
    for (int i = 0; i < text_.size(); ++i)
        if (point.x() < XOf(i + 1)) return i;
    return std::nullopt;
}

// As paintEvent draws the text, from the indent on.
qreal CommandDisplay::XOf(int index) const {
    return TextIndent + QFontMetricsF(font()).horizontalAdvance(text_.left(index));
}

QSize CommandDisplay::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text_), fontMetrics().height()};
}

void CommandDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor_);
    painter.setPen(textColor_);
    painter.drawText(rect().adjusted(TextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text_);
}

void CommandDisplay::contextMenuEvent(QContextMenuEvent* event) {
    // popup returns at once, so the menu has to outlive this call; it deletes itself when closed.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* paste = menu->addAction(tr("&Paste"));
    paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    connect(paste, &QAction::triggered, this, &CommandDisplay::pasteChosen);
    menu->popup(event->globalPos());
}

}  // namespace orvane
