#include "console/console_announcer.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <string>
#include <vector>

#include "console/accessible_events.h"
#include "console/command_display.h"
#include "console/text_bytes.h"
#include "console/transcript_view.h"
#include "window/announcement.h"
#include "window/console_window.h"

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

// Lines as the transcript reads them: each followed by a line break.
template <class Line>
QString Joined(const std::vector<Line>& lines) {
    QString text;
    for (const Line& line : lines) text += FromBytes(line) + QLatin1Char('\n');
    return text;
}

void AnnounceInserted(QObject* object, int position, const QString& text) {
    if (text.isEmpty()) return;
    QAccessibleTextInsertEvent event(object, position, text);
    orvane::Announce(event);
}

void AnnounceRemoved(QObject* object, int position, const QString& text) {
    if (text.isEmpty()) return;
    QAccessibleTextRemoveEvent event(object, position, text);
    orvane::Announce(event);
}

}  // namespace

ConsoleAnnouncer::ConsoleAnnouncer(ConsoleWindow& console, CommandDisplay& commandLine, TranscriptView& transcript)
    : console_(console), commandLine_(commandLine), transcript_(transcript) {
    focusSettled_.setSingleShot(true);
    focusSettled_.setInterval(FocusSettleTime);
    connect(&focusSettled_, &QTimer::timeout, this, &ConsoleAnnouncer::AnnounceFocusNow);
    qApp->installEventFilter(this);
}

ConsoleAnnouncer::~ConsoleAnnouncer() {
    qApp->removeEventFilter(this);
}

bool ConsoleAnnouncer::Listening() const {
    return AccessibilityListening();
}

// The transcript hears of its lines; the terminal hears that they replaced the typed line. The
// new lines end the transcript, which the widgets already show.
void ConsoleAnnouncer::Announce(const Announcement& said) {
    QAccessibleTextInterface* transcript = TextOf(&transcript_);
    const int length = transcript ? transcript->characterCount() : 0;
    const QString before = FromBytes(said.commandLineBefore), after = FromBytes(said.commandLine);
    if (said.kind == Announcement::Kind::CommandLine) return AnnounceCommandLine(length, before, after);
    const QString removed = Joined(said.removedLines), inserted = Joined(said.lines);
    const int from = length - Length(inserted);
    AnnounceRemoved(&transcript_, 0, removed);
    AnnounceInserted(&transcript_, from, inserted);
    AnnounceRemoved(&commandLine_, from, removed + before);
    AnnounceInserted(&commandLine_, from, inserted + after);
    QAccessibleTextCursorEvent caret(&commandLine_, length + Length(after));
    orvane::Announce(caret);
}

void ConsoleAnnouncer::AnnounceCommandLine(int start, const QString& before, const QString& after) {
    if (after.startsWith(before)) {
        AnnounceInserted(&commandLine_, start + Length(before), after.mid(before.size()));
    } else if (before.startsWith(after)) {
        AnnounceRemoved(&commandLine_, start + Length(after), before.mid(after.size()));
    } else {
        AnnounceRemoved(&commandLine_, start, before);
        AnnounceInserted(&commandLine_, start, after);
    }
    QAccessibleTextCursorEvent caret(&commandLine_, start + Length(after));
    orvane::Announce(caret);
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
    if (hide && widget->windowType() == Qt::Popup)
        console_.Guarded([this] { console_.MenuClosed(); });
    else if (activate && widget == commandLine_.window())
        console_.Guarded([this] { console_.FormActivate(); });
    return false;
}

// After the events of the change that called for it, which the platform tells first: as a popup
// closes on a slow machine, the window's activation may be told again after the focus has
// come back, and a reader would then take the window for the focus. Each activation or hidden
// popup starts the wait again, so the focus is told after the last of them.
void ConsoleAnnouncer::AnnounceFocus() {
    focusSettled_.start();
}

void ConsoleAnnouncer::AnnounceFocusNow() {
    if (!AccessibilityListening() || QApplication::activePopupWidget() || !commandLine_.hasFocus() ||
        !commandLine_.isActiveWindow())
        return;
    QAccessibleEvent event(&commandLine_, QAccessible::Focus);
    orvane::Announce(event);
}

}  // namespace orvane
