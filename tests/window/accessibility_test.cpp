// What assistive technology finds in the window, asked through QAccessible as a screen reader's
// bridge asks: the transcript's text by lines, words and characters, and where its characters
// stand on screen; the command display as the terminal that holds the focus, the transcript
// followed by the command line without its blinking mark; the status panels' names; and the
// events that tell of each change, as a screen reader needs them: one insertion per command.

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>
#include <memory>
#include <vector>

#include "console/accessible_events.h"
#include "console/accessible_factory.h"
#include "console/command_display.h"
#include "console/status_bar.h"
#include "console/tform1.h"
#include "console/transcript_view.h"
#include "window_test_fixture.h"

using orvane::TForm1;
using orvane::TranscriptView;
using orvane::test::RecordingDesktop;
using orvane::test::WorkingFolder;

namespace {

// One text event as a bridge receives it; `text` is what was inserted, `removed` what went.
struct TextEvent {
    QAccessible::Event type;
    int position;
    QString text;
    QString removed;
    bool operator==(const TextEvent&) const = default;
};

struct Recorded {
    QAccessible::Event type;
    QObject* object;
    TextEvent text;
};

std::vector<Recorded> recorded;

void Record(QAccessibleEvent* event) {
    Recorded entry{event->type(), event->object(), {event->type(), -1, {}, {}}};
    switch (event->type()) {
        case QAccessible::TextInserted: {
            auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
            entry.text = {event->type(), insert->changePosition(), insert->textInserted(), {}};
            break;
        }
        case QAccessible::TextRemoved: {
            auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
            entry.text = {event->type(), remove->changePosition(), {}, remove->textRemoved()};
            break;
        }
        case QAccessible::TextUpdated: {
            auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            entry.text = {event->type(), update->changePosition(), update->textInserted(), update->textRemoved()};
            break;
        }
        case QAccessible::TextCaretMoved:
            entry.text.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
            break;
        default:
            break;
    }
    recorded.push_back(entry);
}

// The text events recorded for `object`.
std::vector<TextEvent> TextEventsOf(QObject* object) {
    std::vector<TextEvent> events;
    for (const Recorded& entry : recorded)
        if (entry.object == object && entry.text.type != QAccessible::InvalidEvent &&
            (entry.type == QAccessible::TextInserted || entry.type == QAccessible::TextRemoved ||
             entry.type == QAccessible::TextUpdated || entry.type == QAccessible::TextCaretMoved))
            events.push_back(entry.text);
    return events;
}

// The text events recorded for `object`, and all that was recorded forgotten.
std::vector<TextEvent> TakeTextEvents(QObject* object) {
    std::vector<TextEvent> events = TextEventsOf(object);
    recorded.clear();
    return events;
}

// Changes are told once the running handler has returned.
void Settle() {
    QCoreApplication::processEvents();
}

// The object of the last focus event recorded.
QObject* LastFocus() {
    for (auto entry = recorded.rbegin(); entry != recorded.rend(); ++entry)
        if (entry->type == QAccessible::Focus) return entry->object;
    return nullptr;
}

int CountEvents(QObject* object, QAccessible::Event type) {
    int count = 0;
    for (const Recorded& entry : recorded) count += entry.object == object && entry.type == type;
    return count;
}

TextEvent Inserted(int position, const QString& text) {
    return {QAccessible::TextInserted, position, text, {}};
}
TextEvent Removed(int position, const QString& text) {
    return {QAccessible::TextRemoved, position, {}, text};
}
TextEvent Caret(int position) {
    return {QAccessible::TextCaretMoved, position, {}, {}};
}

QAccessibleTextInterface* TextOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->textInterface() : nullptr;
}

// The transcript of the boundary tests; the third line has a character of two UTF-8 bytes.
const QString TranscriptText = QString::fromUtf8("10.0000 km = 10000.0000 m\n\n5.0000 \u00b5m = 0.0050 mm\n");

}  // namespace

// A failed comparison shows the events.
QT_BEGIN_NAMESPACE
namespace QTest {
template <>
inline char* toString(const std::vector<TextEvent>& events) {
    QStringList shown;
    for (const TextEvent& event : events)
        shown << QStringLiteral("%1 at %2 [%3] removed [%4]")
                     .arg(int(event.type))
                     .arg(event.position)
                     .arg(event.text, event.removed);
    return qstrdup(shown.join(QStringLiteral("; ")).toUtf8().constData());
}
}  // namespace QTest
QT_END_NAMESPACE

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void transcriptReadsAsLines();
    void transcriptBoundaries_data();
    void transcriptBoundaries();
    void transcriptCharactersStandWhereDrawn();
    void eachCommandIsOneInsertion();
    void commandLineIsATerminal();
    void commandLineCharactersStandWhereDrawn();
    void commandLineHasTheFocusAgainAfterAMenu();
    void statusPanelsSayWhatTheyShow();

private:
    void Start();
    void Show();
    void Type(const QString& keys);
    void Run(const QString& line);
    QObject* output() const { return form_->transcript(); }
    QObject* commandLine() const { return form_->commandDisplay(); }

    std::unique_ptr<WorkingFolder> folder_;
    RecordingDesktop desktop_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<orvane::test::ShownTranscript> shown_;
};

void AccessibilityTest::initTestCase() {
    orvane::InstallAccessibleInterfaces();
}

void AccessibilityTest::init() {
    orvane::ObserveAccessibleEvents(Record);
}

void AccessibilityTest::cleanup() {
    form_.reset();
    shown_.reset();
    folder_.reset();
    recorded.clear();
}

void AccessibilityTest::Start() {
    folder_ = std::make_unique<WorkingFolder>();
    form_ = std::make_unique<TForm1>(&desktop_);
    form_->blinkTimer()->stop();  // the tests tick it themselves
    Settle();
    recorded.clear();
}

void AccessibilityTest::Show() {
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    Settle();
}

// Each key as its own handler, told before the next, as when a person types.
void AccessibilityTest::Type(const QString& keys) {
    for (QChar c : keys) {
        QTest::keyClick(form_.get(), c.toLatin1());
        Settle();
    }
}

void AccessibilityTest::Run(const QString& line) {
    Type(line);
    QTest::keyClick(form_.get(), Qt::Key_Return);
    Settle();
}

// Read while no one listens for changes: the text is indexed only when it is read.
void AccessibilityTest::transcriptReadsAsLines() {
    orvane::ObserveAccessibleEvents(nullptr);
    shown_ = std::make_unique<orvane::test::ShownTranscript>();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&shown_->view);
    QVERIFY(accessible);
    for (const QString& line : TranscriptText.split('\n', Qt::SkipEmptyParts)) shown_->appendLine(line.toStdString());
    QVERIFY(accessible->textInterface()->characterCount() > 0);
    shown_->clear();  // what was indexed before a clear must not count after it
    for (const QString& line : TranscriptText.chopped(1).split('\n')) shown_->appendLine(line.toStdString());

    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(accessible->state().multiLine);
    QVERIFY(!accessible->state().editable);
    QCOMPARE(accessible->text(QAccessible::Name), "Transcript");

    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), TranscriptText.size());
    QCOMPARE(text->text(0, text->characterCount()), TranscriptText);
    int from = TranscriptText.indexOf("m\n"), to = TranscriptText.indexOf("= 0.0");
    QCOMPARE(text->text(from, to), TranscriptText.mid(from, to - from));
    QCOMPARE(text->cursorPosition(), TranscriptText.indexOf("5.0000"));

    // A reader counts the lines by stepping from line to line.
    QStringList lines;
    int start = 0, end = 0;
    for (int offset = 0; offset < text->characterCount(); offset = end)
        lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(lines, TranscriptText.split(QRegularExpression("(?<=\n)"), Qt::SkipEmptyParts));
}

void AccessibilityTest::transcriptBoundaries_data() {
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("side");  // -1 before, 0 at, 1 after
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedStart");
    const QString& t = TranscriptText;
    const int line = QAccessible::LineBoundary, word = QAccessible::WordBoundary, chr = QAccessible::CharBoundary;
    const int third = t.indexOf("5.0000");
    QTest::newRow("first line") << line << 0 << 3 << "10.0000 km = 10000.0000 m\n" << 0;
    QTest::newRow("empty line") << line << 0 << third - 1 << "\n" << third - 1;
    QTest::newRow("line after the first") << line << 1 << 3 << "\n" << third - 1;
    QTest::newRow("line before the third") << line << -1 << t.indexOf("mm") << "\n" << third - 1;
    QTest::newRow("no line after the last") << line << 1 << third << "" << -1;
    QTest::newRow("at the end") << line << 0 << int(t.size()) << "" << int(t.size());
    QTest::newRow("last line from the end") << line << -1 << int(t.size()) << t.mid(third) << third;
    QTest::newRow("word") << word << 0 << t.indexOf("km") + 1 << "km" << t.indexOf("km");
    QTest::newRow("word after non-ASCII") << word << 0 << t.indexOf("mm") << "mm" << t.indexOf("mm");
    QTest::newRow("word before") << word << -1 << t.indexOf("10000") << " = " << t.indexOf("10000") - 3;
    QTest::newRow("character at a line break") << chr << 0 << t.indexOf('\n') << "\n" << t.indexOf('\n');
    QTest::newRow("character before a line") << chr << -1 << third << "\n" << third - 1;
    QTest::newRow("character after a line") << chr << 1 << third - 1 << "5" << third;
}

void AccessibilityTest::transcriptBoundaries() {
    QFETCH(int, boundary);
    QFETCH(int, side);
    QFETCH(int, offset);
    QFETCH(QString, expected);
    QFETCH(int, expectedStart);
    shown_ = std::make_unique<orvane::test::ShownTranscript>();
    for (const QString& line : TranscriptText.chopped(1).split('\n')) shown_->appendLine(line.toStdString());
    QAccessibleTextInterface* text = TextOf(&shown_->view);
    QVERIFY(text);

    auto type = QAccessible::TextBoundaryType(boundary);
    int start = 0, end = 0;
    QString found = side < 0   ? text->textBeforeOffset(offset, type, &start, &end)
                    : side > 0 ? text->textAfterOffset(offset, type, &start, &end)
                               : text->textAtOffset(offset, type, &start, &end);
    QCOMPARE(found, expected);
    QCOMPARE(start, expectedStart);
    QCOMPARE(end, expectedStart < 0 ? -1 : expectedStart + int(expected.size()));
}

// Every character of a wrapped line lies on its row, rows one below the other from the left
// margin, inside the viewport; the point at a character's centre finds that character again.
void AccessibilityTest::transcriptCharactersStandWhereDrawn() {
    shown_ = std::make_unique<orvane::test::ShownTranscript>();
    shown_->view.resize(200, 300);
    shown_->view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown_->view));
    shown_->appendLine("10.0000 km = 10000.0000 m");
    const std::int64_t rowsBefore = shown_->view.rowCount();
    const QString wrapped = QStringLiteral("unit1 [kg] is Mass, unit2 [m] is Length, and the rows wrap here");
    shown_->appendLine(wrapped.toStdString());
    QAccessibleTextInterface* text = TextOf(&shown_->view);
    QVERIFY(text);
    const int lineStart = 26;
    QCOMPARE(text->text(lineStart, lineStart + int(wrapped.size())), wrapped);

    const QRect viewport(shown_->view.viewport()->mapToGlobal(QPoint(0, 0)), shown_->view.viewport()->size());
    QList<int> rowTops;
    QRect previous;
    for (int i = 0; i <= wrapped.size(); ++i) {  // the line break too
        const QRect rect = text->characterRect(lineStart + i);
        QVERIFY2(!rect.isEmpty() && viewport.contains(rect.center()), qPrintable(QString::number(i)));
        if (rowTops.isEmpty() || rect.top() != rowTops.last()) {
            if (!rowTops.isEmpty()) QCOMPARE(rect.top(), rowTops.last() + rect.height());  // the next row down
            QVERIFY(rect.left() <= viewport.left() + 2);                                   // from the margin
            rowTops << rect.top();
        } else {
            QVERIFY(rect.left() >= previous.right());  // on along the row
        }
        previous = rect;
        if (i < wrapped.size() && wrapped[i] != ' ')  // a space at a row's end may overhang the edge
            QVERIFY2(rect.right() <= viewport.right(), qPrintable(QString::number(i)));
        QCOMPARE(text->offsetAtPoint(rect.center()), lineStart + i);
    }
    QVERIFY(rowTops.size() > 1);
    QCOMPARE(rowTops.size(), shown_->view.rowCount() - rowsBefore);
    QCOMPARE(text->characterRect(0).top(), rowTops.first() - previous.height());  // the row above
    QCOMPARE(text->offsetAtPoint(viewport.bottomLeft() + QPoint(5, -1)), -1);     // below the last line
    QCOMPARE(text->offsetAtPoint(viewport.topLeft() + QPoint(5, -20)), -1);       // above the view
}

// A command's lines arrive as one insertion into the transcript and into the terminal, errors
// included; a repaint adds none; "clear" says that all of the text went.
void AccessibilityTest::eachCommandIsOneInsertion() {
    Start();
    QAccessibleTextInterface* lines = TextOf(output());
    QAccessibleTextInterface* terminal = TextOf(commandLine());
    QVERIFY(lines && terminal);
    int before = lines->characterCount();
    Type("10 km to m");
    recorded.clear();
    QTest::keyClick(form_.get(), Qt::Key_Return);  // told as the key's handler ends
    Settle();
    const QString result = "10.0000 km = 10000.0000 m\n\n";
    QCOMPARE(TextEventsOf(output()), std::vector<TextEvent>{Inserted(before, result)});
    QCOMPARE(TakeTextEvents(commandLine()),
             (std::vector<TextEvent>{Removed(before, "10 km to m"), Inserted(before, result),
                                     Caret(before + int(result.size()))}));
    QCOMPARE(terminal->text(0, terminal->characterCount()), lines->text(0, lines->characterCount()));

    before = lines->characterCount();
    Type("1 kg m");
    recorded.clear();
    QTest::keyClick(form_.get(), Qt::Key_Return);
    Settle();
    const QString refused = "unit1 [kg] is Mass\nunit2 [m] is Length\nHold mode is not changed.\n\n";
    QCOMPARE(TakeTextEvents(commandLine()),
             (std::vector<TextEvent>{Removed(before, "1 kg m"), Inserted(before, refused),
                                     Caret(before + int(refused.size()))}));

    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->transcript()->viewport()->repaint();
    Settle();
    QVERIFY(form_->transcript()->paintCount() > 0);
    QCOMPARE(TakeTextEvents(output()), std::vector<TextEvent>{});

    const QString all = lines->text(0, lines->characterCount());
    Type("clear");
    recorded.clear();
    QTest::keyClick(form_.get(), Qt::Key_Return);
    Settle();
    QCOMPARE(TextEventsOf(output()), (std::vector<TextEvent>{Removed(0, all), Inserted(0, "\n")}));
    QCOMPARE(TextEventsOf(commandLine()),
             (std::vector<TextEvent>{Removed(0, all + "clear"), Inserted(0, "\n"), Caret(1)}));
    QCOMPARE(lines->characterCount(), 1);
}

// The command display reads as a terminal: the transcript, then the line as typed, without the
// blinking mark, with the caret at its end. Typing, the blink, Backspace and a recalled line.
void AccessibilityTest::commandLineIsATerminal() {
    Start();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(commandLine());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Terminal);
    QVERIFY(accessible->state().editable);
    QVERIFY(accessible->state().focusable);
    QCOMPARE(accessible->text(QAccessible::Name), "Command line");
    QAccessibleTextInterface* text = accessible->textInterface();
    QAccessibleTextInterface* lines = TextOf(output());
    QVERIFY(text && lines);
    const int t = lines->characterCount();
    QCOMPARE(text->characterCount(), t);  // the line is the mark alone
    QCOMPARE(text->text(0, t), lines->text(0, t));

    Type("5k");
    QCOMPARE(TakeTextEvents(commandLine()),
             (std::vector<TextEvent>{Inserted(t, "5"), Caret(t + 1), Inserted(t + 1, "k"), Caret(t + 2)}));
    for (int tick = 0; tick < 2; ++tick) {  // a hiding tick, then a showing one
        form_->console().Timer1Timer();
        Settle();
        QCOMPARE(accessible->text(QAccessible::Value), "5k");
        QCOMPARE(text->text(t - 1, text->characterCount()), "\n5k");
        QCOMPARE(text->cursorPosition(), t + 2);
    }
    QVERIFY(form_->console().commandLine().text() == "5k_");  // the mark shows, and is not read
    QCOMPARE(TakeTextEvents(commandLine()), std::vector<TextEvent>{});

    // The caret's line is the command line; the line before it the transcript's last.
    int start = 0, end = 0;
    QCOMPARE(text->textAtOffset(t + 2, QAccessible::LineBoundary, &start, &end), "5k");
    QCOMPARE(std::pair(start, end), std::pair(t, t + 2));
    QCOMPARE(text->textBeforeOffset(t + 1, QAccessible::LineBoundary, &start, &end), " \n");
    QCOMPARE(text->textAfterOffset(t - 1, QAccessible::LineBoundary, &start, &end), "5k");
    QCOMPARE(text->textAtOffset(t + 1, QAccessible::CharBoundary, &start, &end), "k");
    QCOMPARE(start, t + 1);

    QTest::keyClick(form_.get(), Qt::Key_Backspace);
    Settle();
    QCOMPARE(TakeTextEvents(commandLine()), (std::vector<TextEvent>{Removed(t + 1, "k"), Caret(t + 1)}));
    Run("");  // "5" alone: its answer replaces the line
    const int u = lines->characterCount();
    Type("m");
    recorded.clear();
    QTest::keyClick(form_.get(), Qt::Key_Up);
    Settle();
    QCOMPARE(TakeTextEvents(commandLine()), (std::vector<TextEvent>{Removed(u, "m"), Inserted(u, "5"), Caret(u + 1)}));
    QCOMPARE(text->text(u, text->characterCount()), "5");
}

// The typed characters stand where the display draws them, one after another on its one row.
void AccessibilityTest::commandLineCharactersStandWhereDrawn() {
    Start();
    Show();
    Type("12 f");
    QAccessibleTextInterface* text = TextOf(commandLine());
    QVERIFY(text);
    const int t = TextOf(output())->characterCount();
    const QRect display(form_->commandDisplay()->mapToGlobal(QPoint(0, 0)), form_->commandDisplay()->size());
    QRect previous;
    for (int i = 0; i < 4; ++i) {
        const QRect rect = text->characterRect(t + i);
        QVERIFY2(!rect.isEmpty() && display.contains(rect), qPrintable(QString::number(i)));
        if (i > 0) QCOMPARE(rect.top(), previous.top());
        if (i > 0) QVERIFY(rect.left() >= previous.right());
        QCOMPARE(text->offsetAtPoint(rect.center()), t + i);
        previous = rect;
    }
    QVERIFY(display.contains(text->characterRect(t + 4)));  // the caret's place, where the mark is drawn
    // Offsets in the transcript stand where the transcript draws them.
    QCOMPARE(text->characterRect(t - 2), TextOf(output())->characterRect(t - 2));
}

// The command display holds the focus for the window; when the window is activated and when a
// menu closes, readers hear last of the command line, where the keys go again. (Qt tells of
// focus changes itself; the real-window check hears those too.)
void AccessibilityTest::commandLineHasTheFocusAgainAfterAMenu() {
    Start();
    Show();
    QCOMPARE(QApplication::focusWidget(), commandLine());
    QVERIFY(QAccessible::queryAccessibleInterface(commandLine())->state().focused);
    QTRY_COMPARE(LastFocus(), commandLine());  // said again once the window is active
    QTest::qWait(300);                         // past the announcer's wait for the window's events to settle
    recorded.clear();

    QTest::keyClick(form_.get(), Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::qWait(300);
    QCOMPARE(LastFocus(), nullptr);  // nothing said while the menu is open
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(LastFocus(), commandLine());
    QTest::qWait(300);
    QCOMPARE(CountEvents(commandLine(), QAccessible::Focus), 1);
    Type("k");
    QVERIFY(form_->console().commandLine().text() == "k");
}

// The panels' names say what each shows, with hold mode in words; the spacers are hidden and
// the ">>" between the units reads "to".
void AccessibilityTest::statusPanelsSayWhatTheyShow() {
    Start();
    Show();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form_->statusPanels());
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->text(QAccessible::Description), QString());  // not the tooltip's pair
    auto names = [bar] {
        QStringList shown;
        for (int i = 0; i < orvane::StatusBar::PanelCount; ++i) {
            QAccessibleInterface* panel = bar->child(i);
            if (!panel->state().invisible) shown << panel->text(QAccessible::Name);
        }
        return shown;
    };
    QCOMPARE(names(), (QStringList{"From unit: TBD", "to", "To unit: TBD", "Last command"}));
    for (int i = 0; i < orvane::StatusBar::PanelCount; ++i)  // readers pass over descriptions
        QCOMPARE(bar->child(i)->text(QAccessible::Description), QString());
    Run("10 km to m");
    QCOMPARE(names(), (QStringList{"From unit: km", "to", "To unit: m", "Last command: 10 km to m"}));

    QLabel* from = form_->statusPanels()->panelLabel(orvane::StatusBar::FromUnit);
    QLabel* to = form_->statusPanels()->panelLabel(orvane::StatusBar::ToUnit);
    recorded.clear();
    Run("hold");
    QCOMPARE(names(), (QStringList{"From unit: km, held", "to", "To unit: m, held", "Last command: hold"}));
    QVERIFY(CountEvents(from, QAccessible::NameChanged) >= 1);
    QVERIFY(CountEvents(to, QAccessible::NameChanged) >= 1);
    recorded.clear();
    Run("5");  // a held conversion shows the same pair again, still held
    QCOMPARE(CountEvents(from, QAccessible::NameChanged), 0);
    Run("hold");
    QCOMPARE(names().first(), "From unit: km");
    QVERIFY(CountEvents(from, QAccessible::NameChanged) >= 1);
}

ORVANE_WINDOW_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
