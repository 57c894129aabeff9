// What assistive technology finds in the window, asked through QAccessible as a screen reader's
// bridge asks: the transcript's text by lines, words and characters, the command line without
// its blinking mark, the status panels with hold mode in words, and the events that tell of
// each change.

#include <QAccessible>
#include <QLabel>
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

// The text events recorded for `object` since the last call, which forgets them all.
std::vector<TextEvent> TakeTextEvents(QObject* object) {
    std::vector<TextEvent> events;
    for (const Recorded& entry : recorded)
        if (entry.object == object && entry.text.type != QAccessible::InvalidEvent &&
            (entry.type == QAccessible::TextInserted || entry.type == QAccessible::TextRemoved ||
             entry.type == QAccessible::TextUpdated || entry.type == QAccessible::TextCaretMoved))
            events.push_back(entry.text);
    recorded.clear();
    return events;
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
TextEvent Updated(const QString& removed, const QString& text) {
    return {QAccessible::TextUpdated, 0, text, removed};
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
    void eachAppendedLineIsAnnouncedOnce();
    void commandLineReadsWithoutTheMark();
    void statusPanelsSayHoldInWords();

private:
    void Start();
    void Run(const QString& line);
    QObject* output() const { return form_->transcript(); }
    QObject* commandLine() const { return form_->commandDisplay(); }

    std::unique_ptr<WorkingFolder> folder_;
    RecordingDesktop desktop_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TranscriptView> view_;
};

void AccessibilityTest::initTestCase() {
    orvane::InstallAccessibleInterfaces();
}

void AccessibilityTest::init() {
    orvane::ObserveAccessibleEvents(Record);
}

void AccessibilityTest::cleanup() {
    form_.reset();
    view_.reset();
    folder_.reset();
    recorded.clear();
}

void AccessibilityTest::Start() {
    folder_ = std::make_unique<WorkingFolder>();
    form_ = std::make_unique<TForm1>(desktop_);
    form_->blinkTimer()->stop();  // the tests tick it themselves
    recorded.clear();
}

void AccessibilityTest::Run(const QString& line) {
    for (QChar c : line) QTest::keyClick(form_.get(), c.toLatin1());
    QTest::keyClick(form_.get(), Qt::Key_Return);
}

// Read while no one listens for changes: the text is indexed only when it is read.
void AccessibilityTest::transcriptReadsAsLines() {
    orvane::ObserveAccessibleEvents(nullptr);
    view_ = std::make_unique<TranscriptView>();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view_.get());
    QVERIFY(accessible);
    for (const QString& line : TranscriptText.split('\n', Qt::SkipEmptyParts)) view_->appendLine(line.toStdString());
    QVERIFY(accessible->textInterface()->characterCount() > 0);
    view_->clear();  // what was indexed before a clear must not count after it
    for (const QString& line : TranscriptText.chopped(1).split('\n')) view_->appendLine(line.toStdString());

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
    view_ = std::make_unique<TranscriptView>();
    for (const QString& line : TranscriptText.chopped(1).split('\n')) view_->appendLine(line.toStdString());
    QAccessibleTextInterface* text = TextOf(view_.get());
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

// A conversion's lines arrive as one insert each, at the end; repaints add none; "clear" says
// that all of the text went.
void AccessibilityTest::eachAppendedLineIsAnnouncedOnce() {
    Start();
    QAccessibleTextInterface* text = TextOf(output());
    QVERIFY(text);
    const int before = text->characterCount();
    Run("10 km to m");
    QCOMPARE(TakeTextEvents(output()),
             (std::vector<TextEvent>{Inserted(before, "10.0000 km = 10000.0000 m\n"), Inserted(before + 26, "\n")}));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->transcript()->viewport()->repaint();
    QVERIFY(form_->transcript()->paintCount() > 0);
    QCOMPARE(TakeTextEvents(output()), std::vector<TextEvent>{});

    const QString all = text->text(0, text->characterCount());
    Run("clear");
    QCOMPARE(TakeTextEvents(output()), (std::vector<TextEvent>{Removed(0, all), Inserted(0, "\n")}));
    QCOMPARE(text->characterCount(), 1);
}

// Typing, the blink, Backspace and a line from the history, as the command line reads them.
void AccessibilityTest::commandLineReadsWithoutTheMark() {
    Start();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(commandLine());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().editable);
    QVERIFY(!accessible->state().multiLine);
    QCOMPARE(accessible->text(QAccessible::Name), "Command line");
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 0);  // the line is the mark alone

    QTest::keyClicks(form_.get(), "5k");
    QCOMPARE(TakeTextEvents(commandLine()),
             (std::vector<TextEvent>{Inserted(0, "5"), Caret(1), Inserted(1, "k"), Caret(2)}));
    for (int tick = 0; tick < 2; ++tick) {  // a hiding tick, then a showing one
        form_->Timer1Timer();
        QCOMPARE(accessible->text(QAccessible::Value), "5k");
        QCOMPARE(text->text(0, text->characterCount()), "5k");
        QCOMPARE(text->cursorPosition(), 2);
    }
    QVERIFY(form_->GetCommandLine() == "5k_");  // the mark shows, and is not read
    QCOMPARE(TakeTextEvents(commandLine()), std::vector<TextEvent>{});

    QTest::keyClick(form_.get(), Qt::Key_Backspace);
    QCOMPARE(TakeTextEvents(commandLine()), (std::vector<TextEvent>{Removed(1, "k"), Caret(1)}));
    QTest::keyClick(form_.get(), Qt::Key_Return);  // "5" is no conversion; the line goes back to the mark
    QCOMPARE(TakeTextEvents(commandLine()), (std::vector<TextEvent>{Removed(0, "5"), Caret(0)}));
    QTest::keyClicks(form_.get(), "m");
    recorded.clear();
    QTest::keyClick(form_.get(), Qt::Key_Up);
    QCOMPARE(TakeTextEvents(commandLine()), (std::vector<TextEvent>{Updated("m", "5"), Caret(1)}));
}

// The panels read as their texts; hold mode is said in the unit panels' descriptions.
void AccessibilityTest::statusPanelsSayHoldInWords() {
    Start();
    Run("10 km to m");
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form_->statusPanels());
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QStringList names;
    for (int i = 0; i < orvane::StatusBar::PanelCount; ++i) names << bar->child(i)->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{"", "km", ">>", "m", "", "10 km to m"}));
    QCOMPARE(bar->child(1)->text(QAccessible::Description), "From unit");
    QCOMPARE(bar->child(5)->text(QAccessible::Description), "Last command");  // lowered, never held

    QLabel* from = form_->statusPanels()->panelLabel(orvane::StatusBar::FromUnit);
    QLabel* to = form_->statusPanels()->panelLabel(orvane::StatusBar::ToUnit);
    recorded.clear();
    Run("hold");
    QCOMPARE(bar->child(1)->text(QAccessible::Description), "From unit, held");
    QCOMPARE(bar->child(3)->text(QAccessible::Description), "To unit, held");
    QCOMPARE(CountEvents(from, QAccessible::DescriptionChanged), 1);
    QCOMPARE(CountEvents(to, QAccessible::DescriptionChanged), 1);
    recorded.clear();
    Run("5");  // a held conversion shows the pair again, still held
    QCOMPARE(CountEvents(from, QAccessible::DescriptionChanged), 0);
    Run("hold");
    QCOMPARE(bar->child(1)->text(QAccessible::Description), "From unit");
    QCOMPARE(CountEvents(from, QAccessible::DescriptionChanged), 1);
}

ORVANE_WINDOW_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
