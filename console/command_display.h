#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace orvane {

class TranscriptView;

// The one-line command display (Label1): the command line as text, left-aligned and vertically
// centred on an opaque background, cut at the right edge when it is longer than the control. It
// holds the keyboard focus for the main window (its focus proxy), so that screen readers find
// the command line where the keys go; it handles no key itself, so every key passes on to the
// main window, whose CommandLine edits the line; the window then sets what is shown here.
class CommandDisplay : public QWidget {
    Q_OBJECT

public:
    explicit CommandDisplay(QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    // What screen readers read of the line: the text without its blinking mark.
    const QString& spokenText() const { return spokenText_; }
    // The window sets both from the command line it holds.
    void setText(const QString& text, const QString& spokenText);

    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);

    // Where the character at `index` of the text is drawn, in the display's coordinates; the
    // text's length stands for the place after its last character, where the mark is drawn.
    QRect characterRect(int index) const;
    // The index of the character drawn at a point of the display, if any.
    std::optional<int> characterAt(QPoint point) const;

    // The transcript shown below the display: screen readers read the two as one terminal.
    TranscriptView* transcript() const;
    void setTranscript(TranscriptView* transcript);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

signals:
    // "Paste" was chosen in the display's context menu; the window pastes into its line.
    void pasteChosen();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A menu with "Paste", enabled while the clipboard holds text.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    qreal XOf(int index) const;

    QString text_;
    QString spokenText_;
    QPointer<TranscriptView> transcript_;
    QColor textColor_ = Qt::white;
    QColor backgroundColor_ = Qt::black;
};

}  // namespace orvane
