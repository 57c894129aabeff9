#include "console/console_announcer.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <utility>

#include "console/accessible_events.h"
#include "console/command_display.h"
#include "console/transcript_view.h"

namespace orvane {
namespace {

// Long enough for the platform's events of one activation to be out, short enough to go unheard.
constexpr std::chrono::milliseconds FocusSettleTime{100};

int Length(const QString& text) {
    return static_cast<int>(text.size());
}

QAccessibleTextInterface* TextOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->textInterface() : nullptr;
}

void AnnounceInserted(QObject* object, int position, const QString& text) {
    if (text.isEmpty()) return;
    QAccessibleTextInsertEvent event(object, position, text);
    Announce(event);
}

void AnnounceRemoved(QObject* object, int position, const QString& text) {
    if (text.isEmpty()) return;
    QAccessibleTextRemoveEvent event(object, position, text);
    Announce(event);
}

}  // namespace

ConsoleAnnouncer::ConsoleAnnouncer(CommandDisplay& commandLine, TranscriptView& transcript)
    : commandLine_(commandLine), transcript_(transcript) {
    focusSettled_.setSingleShot(true);
    focusSettled_.setInterval(FocusSettleTime);
    connect(&focusSettled_, &QTimer::timeout, this, &ConsoleAnnouncer::AnnounceFocus);
    qApp->installEventFilter(this);
}

ConsoleAnnouncer::~ConsoleAnnouncer() {
    qApp->removeEventFilter(this);
}

void ConsoleAnnouncer::BeforeChange() {
    if (!AccessibilityListening()) {
        inStep_ = false;
        return;
    }
    if (!inStep_) {
        told_ = Now();
        inStep_ = true;
    }
    if (scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &ConsoleAnnouncer::AnnounceChanges, Qt::QueuedConnection);
}

void ConsoleAnnouncer::BeforeClear() {
    BeforeChange();
    if (!inStep_ || cleared_) return;
    cleared_ = true;
    clearedText_ = TranscriptText(0, told_.transcriptLength);
}

ConsoleAnnouncer::Told ConsoleAnnouncer::Now() const {
    QAccessibleTextInterface* transcript = TextOf(&transcript_);
    return {transcript ? transcript->characterCount() : 0, commandLine_.spokenText()};
}

QString ConsoleAnnouncer::TranscriptText(int start, int end) const {
    QAccessibleTextInterface* transcript = TextOf(&transcript_);
    return transcript ? transcript->text(start, end) : QString();
}

void ConsoleAnnouncer::AnnounceChanges() {
    scheduled_ = false;
    if (!inStep_ || !AccessibilityListening()) {
        inStep_ = cleared_ = false;
        clearedText_.clear();
        return;
    }
    const Told now = Now();
    const int from = cleared_ ? 0 : told_.transcriptLength;
    const QString appended = TranscriptText(from, now.transcriptLength);
    if (cleared_ || !appended.isEmpty())
        AnnounceLines(from, std::exchange(clearedText_, {}), appended, now);
    else if (now.commandLine != told_.commandLine)
        AnnounceCommandLine(now);
    cleared_ = false;
    told_ = now;
}

// The transcript hears of its lines; the terminal hears that they replaced the typed line.
void ConsoleAnnouncer::AnnounceLines(int from, const QString& removed, const QString& inserted, const Told& now) {
    AnnounceRemoved(&transcript_, 0, removed);
    AnnounceInserted(&transcript_, from, inserted);
    AnnounceRemoved(&commandLine_, from, removed + told_.commandLine);
    AnnounceInserted(&commandLine_, from, inserted + now.commandLine);
    QAccessibleTextCursorEvent caret(&commandLine_, now.transcriptLength + Length(now.commandLine));
    Announce(caret);
}

void ConsoleAnnouncer::AnnounceCommandLine(const Told& now) {
    const QString& before = told_.commandLine;
    const QString& after = now.commandLine;
    const int start = now.transcriptLength;
    if (after.startsWith(before)) {
        AnnounceInserted(&commandLine_, start + Length(before), after.mid(before.size()));
    } else if (before.startsWith(after)) {
        AnnounceRemoved(&commandLine_, start + Length(after), before.mid(after.size()));
    } else {
        AnnounceRemoved(&commandLine_, start, before);
        AnnounceInserted(&commandLine_, start, after);
    }
    QAccessibleTextCursorEvent caret(&commandLine_, start + Length(after));
    Announce(caret);
}

// A menu that closes hands the keys back to the command line without any change of focus that
// the window would tell of; readers would otherwise go on taking the menu for the focus. And a
// reader takes an activated window for the focus until it hears of a focus within it.
// The event's type is looked at first: asking whether anyone listens may start Qt's bridge, which
// sends events of its own.
bool ConsoleAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    const bool hide = event->type() == QEvent::Hide, activate = event->type() == QEvent::WindowActivate;
    if ((!hide && !activate) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (hide ? widget->windowType() == Qt::Popup : widget == commandLine_.window()) AnnounceFocusLater();
    return false;
}

// After the events of the change that called for it, which the platform tells first: as a popup
// closes on a slow machine, the window's activation may be told again after the focus has
// come back, and a reader would then take the window for the focus. Each activation or hidden
// popup starts the wait again, so the focus is told after the last of them.
void ConsoleAnnouncer::AnnounceFocusLater() {
    focusSettled_.start();
}

void ConsoleAnnouncer::AnnounceFocus() {
    if (!AccessibilityListening() || QApplication::activePopupWidget() || !commandLine_.hasFocus() ||
        !commandLine_.isActiveWindow())
        return;
    QAccessibleEvent event(&commandLine_, QAccessible::Focus);
    Announce(event);
}

}  // namespace orvane
