#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace orvane {

class CommandDisplay;
class TranscriptView;

// Tells screen readers what changed in the console, as they present it:
//   - the transcript, and the terminal that the command display reads as (the transcript
//     followed by the command line), hear of new lines once the running handler has returned,
//     in one insertion: a reader keeps only the newest of several insertions into one object,
//     so a command's lines arrive together, results and errors alike, with the command line as
//     it then reads (the typed line it replaced is removed first);
//   - a change of the command line alone (a key, a recalled line) is told as characters
//     inserted or removed at its end, or as the whole line replaced; a blink of the mark is not
//     told at all;
//   - the command line is said to have the focus whenever it has the keys again: when a menu
//     closes (the focus never left it, as far as the window can tell) and when the window is
//     activated (once the platform has told readers of the window itself, which it may do
//     more than once as a popup closes).
// Nothing is gathered or told while no one listens; the first change heard of after that starts
// afresh from what the console then shows.
class ConsoleAnnouncer : public QObject {
public:
    ConsoleAnnouncer(CommandDisplay& commandLine, TranscriptView& transcript);
    ~ConsoleAnnouncer() override;

    // Call before a line is appended or the command line is set.
    void BeforeChange();
    // Call before the transcript is cleared.
    void BeforeClear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What readers were last told.
    struct Told {
        int transcriptLength = 0;
        QString commandLine;
    };

    Told Now() const;
    QString TranscriptText(int start, int end) const;
    void AnnounceChanges();
    void AnnounceLines(int from, const QString& removed, const QString& inserted, const Told& now);
    void AnnounceCommandLine(const Told& now);
    void AnnounceFocusLater();
    void AnnounceFocus();

    CommandDisplay& commandLine_;
    TranscriptView& transcript_;
    Told told_;
    bool inStep_ = false;  // told_ is what readers have heard
    bool scheduled_ = false;
    bool cleared_ = false;
    QString clearedText_;  // the transcript as told before a clear
    QTimer focusSettled_;  // runs from the last change of window or popup to the focus's announcement
};

}  // namespace orvane
