#include "console/command_display.h"

#include <QPainter>
#include <utility>

#include "console/command_line_accessible.h"

namespace orvane {
namespace {

constexpr int TextIndent = 1;  // the text starts right at the inner edge, as a label's does

}  // namespace

CommandDisplay::CommandDisplay(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void CommandDisplay::setText(const QString& text) {
    if (text == text_) return;
    const QString previous = std::exchange(text_, text);
    update();
    AnnounceCommandLineChange(*this, previous);
}

void CommandDisplay::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void CommandDisplay::setBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    update();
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

}  // namespace orvane
