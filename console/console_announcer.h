#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "window/reader_view.h"

namespace orvane {

class CommandDisplay;
class ConsoleWindow;
class TranscriptView;

// Tells screen readers what the console (window/reader_announcer.h) decides they hear, as AT-SPI
// readers present it:
//   - a command's lines go to the transcript, and to the terminal that the command display
//     reads as (the transcript followed by the command line), as one insertion each, with the
//     command line as it then reads (the typed line it replaced is removed first);
//   - a change of the command line alone is told as characters inserted or removed at its end,
//     or as the whole line replaced;
//   - the focus on the command line, once the platform has told readers of the window itself,
//     which it may do more than once as a popup closes.
// It hands the console the moments the keys come back: a popup (a menu) closed, the window
// activated.
class ConsoleAnnouncer : public QObject, public ReaderView {
public:
    ConsoleAnnouncer(ConsoleWindow& console, CommandDisplay& commandLine, TranscriptView& transcript);
    ~ConsoleAnnouncer() override;

    // ReaderView.
    bool Listening() const override;
    void Announce(const Announcement& announcement) override;
    void AnnounceFocus() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AnnounceCommandLine(int start, const QString& before, const QString& after);
    void AnnounceFocusNow();

    ConsoleWindow& console_;
    CommandDisplay& commandLine_;
    TranscriptView& transcript_;
    QTimer focusSettled_;  // runs from the last change of window or popup to the focus's announcement
};

}  // namespace orvane
