#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace orvane {

// The one-line command display (Label1): the command line as text, left-aligned and vertically
// centred on an opaque background, cut at the right edge when it is longer than the control. It
// never takes the keyboard focus: keys go to the main window, which edits the line.
class CommandDisplay : public QWidget {
    Q_OBJECT

public:
    explicit CommandDisplay(QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);

    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor textColor_ = Qt::white;
    QColor backgroundColor_ = Qt::black;
};

}  // namespace orvane
