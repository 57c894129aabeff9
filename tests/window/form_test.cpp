// The Qt main window's wiring to its console: start-up as drawn, key events through the key
// layer, the blink timer, the application requests, the layout, and the error box.

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <memory>

#include "console/command_display.h"
#include "console/status_bar.h"
#include "console/tform1.h"
#include "console/transcript_view.h"
#include "engine/errors.h"
#include "tests/support/banner.h"
#include "window_test_fixture.h"

using orvane::Bevel;
using orvane::TForm1;
using orvane::test::RecordingDesktop;
using orvane::test::WorkingFolder;
using Lines = std::vector<std::string>;

namespace {

// A reference rather than a copy: nothing is read from the shared banner until a test runs, so it
// does not matter which file's globals are set up first.
const Lines& Banner = orvane::testing_support::Banner;

// Takes the first list by value, so appending to it leaves Banner itself as it was for the next
// test.
Lines Concat(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one, and
// again for each row of a _data slot. Every test calls Start() itself, so that it can first
// prepare files or choose the unit table.
class FormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithTheBanner();
    void startsWithTheUsersTable();
    void typing_data();
    void typing();
    // The same rows serve both typing tests, so a row added to typing_data() must also hold when
    // the keys go through the focus widget and a "q" is typed after them.
    void typingThroughTheFocus_data() { typing_data(); }
    void typingThroughTheFocus();
    void x11KeysComeFromThePhysicalKey();
    void repeatedShiftReleaseKeepsShift();
    void blinkTimerDrawsTheModelsLine();
    void enterRecordsAndExecutes();
    void exitEndsAfterTheClosingStep();
    void closeMinimizes();
    void resizeGrowsTranscriptAndLastPanel_data();
    void resizeGrowsTranscriptAndLastPanel();
    void errorGoesToTheErrorBox();
    void clickIntoTranscriptLeavesKeysWithTheWindow();

private:
    // Passing std::nullopt gives a working folder without a unit.dat; the default argument puts
    // the test table there.
    void Start(std::optional<QByteArray> unitFile = QByteArray(orvane::test::TestUnitTable));
    void Type(const QString& keys);
    void Run(const QString& line);
    // Returns a copy of the lines as they are now; call it again after each command to see what
    // was added.
    Lines Transcript() const { return orvane::test::LinesOf(form_->console().transcript()); }
    std::string CommandLine() const { return form_->console().commandLine().text(); }

    // The order matters: members are destroyed from the last to the first, so the window goes
    // before the desktop it points to and before its folder.
    std::unique_ptr<WorkingFolder> folder_;
    RecordingDesktop desktop_;
    std::unique_ptr<TForm1> form_;
};

// Assigning a fresh desktop empties the error list of the test before, while the address handed to
// the window stays the same.
void FormTest::init() {
    desktop_ = RecordingDesktop();
}

// Also runs after a failed check, which returns early from the test. The window goes first, while
// its folder still exists.
void FormTest::cleanup() {
    form_.reset();
    folder_.reset();
}

// The folder has to be in place before the window is made, because the constructor already loads
// the unit table: right after Start() the engine reports it as loaded.
void FormTest::Start(std::optional<QByteArray> unitFile) {
    folder_ = std::make_unique<WorkingFolder>(unitFile);
    form_ = std::make_unique<TForm1>(&desktop_);
    form_->blinkTimer()->stop();  // the tests tick it themselves
}

// Types lower-case letters, digits, spaces and full stops as key clicks.
void FormTest::Type(const QString& keys) {
    // Only plain clicks are sent, with no press of Shift, and it is that press which makes the
    // editor type upper-case letters.
    for (QChar c : keys) QTest::keyClick(form_.get(), c.toLatin1());
}

// Adds to what the line already holds before pressing Return: after a typed "$", Run("10 km m")
// executes "$10 km m".
void FormTest::Run(const QString& line) {
    Type(line);
    QTest::keyClick(form_.get(), Qt::Key_Return);
}

void FormTest::startsWithTheBanner() {
    Start();
    QCOMPARE(Transcript(), Banner);
    QCOMPARE(CommandLine(), "_");
    QCOMPARE(form_->windowTitle(), "Orvane ver 1.7a");
    QCOMPARE(form_->statusPanels()->panelText(1), "TBD");
    QCOMPARE(form_->statusPanels()->panelText(2), ">>");
    QCOMPARE(form_->statusPanels()->panelText(3), "TBD");
    QCOMPARE(form_->statusPanels()->panelBevel(1), Bevel::Raised);
    QVERIFY(form_->console().engine().UnitFileLoaded());
    QVERIFY(!form_->console().engine().HoldMode());
    QVERIFY(!form_->console().commandLine().shiftDown());
    QVERIFY(form_->console().commandLine().cursorPhase());
    // Start() has stopped the timer, but a stopped QTimer keeps its interval, so it can still be
    // checked.
    QCOMPARE(form_->blinkTimer()->interval(), 350);
    QVERIFY(desktop_.errors.empty());
}

// With no unit.dat in the working folder the window reads the user's table, as orvane-cli does.
void FormTest::startsWithTheUsersTable() {
    const QString userFolder = qEnvironmentVariable("XDG_DATA_HOME") + "/orvane";
    QVERIFY(QDir().mkpath(userFolder));
    QFile table(userFolder + "/unit.dat");
    // write() returns the number of bytes, or -1 on failure, hence the comparison with 0. The
    // close() that follows flushes the buffer; without it the window could find an empty file.
    QVERIFY(table.open(QIODevice::WriteOnly) && table.write("Length m 1\nLength step 0.5\n") > 0);
    table.close();
    Start(std::nullopt);
    // Removed before the first comparison, since a failing one would leave the test and the table
    // would remain for later tests. The conversion below then works from what was loaded at the
    // start.
    QVERIFY(table.remove());
    QCOMPARE(Transcript(), Banner);
    QCOMPARE(CommandLine(), "_");
    Run("4 step m");
    QCOMPARE(Transcript().back(), "");
    // The last line is the empty one that closes each command, so the answer is the one before it.
    // A step is 0.5 m, so 4 steps are 4 * 0.5 = 2 m.
    QCOMPARE(Transcript()[Transcript().size() - 2], "4.0000 step = 2.0000 m");
}

// Key strokes on the line "_"; the offscreen platform has no native key codes, so the layer
// reads Qt's key codes here.
void FormTest::typing_data() {
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("line");
    auto clicks = [](std::initializer_list<Qt::Key> keys, Qt::KeyboardModifiers modifiers = {}) {
        QTestEventList list;
        for (Qt::Key key : keys) list.addKeyClick(key, modifiers);
        return list;
    };
    QTest::newRow("letters replace the mark") << clicks({Qt::Key_K, Qt::Key_M}) << "km";
    QTest::newRow("digits, space, full stop")
        << clicks({Qt::Key_1, Qt::Key_2, Qt::Key_Period, Qt::Key_5, Qt::Key_Space, Qt::Key_M}) << "12.5 m";
    // Shift is pressed and released as a key of its own around the clicks. While it is down, A
    // stays upper case, the exclamation mark gives the 1 of its key and the colon gives the
    // asterisk that the semicolon key gives; after the release, B comes out as "b".
    QTestEventList shifted;
    shifted.addKeyPress(Qt::Key_Shift);
    shifted.addKeyClick(Qt::Key_A, Qt::ShiftModifier);
    shifted.addKeyClick(Qt::Key_Exclam, Qt::ShiftModifier);
    shifted.addKeyClick(Qt::Key_Colon, Qt::ShiftModifier);
    shifted.addKeyRelease(Qt::Key_Shift);
    shifted.addKeyClick(Qt::Key_B);
    QTest::newRow("shift: upper-case letter, digit, asterisk") << shifted << "A1*b";
    QTest::newRow("punctuation keys") << clicks({Qt::Key_Semicolon, Qt::Key_Equal, Qt::Key_Comma, Qt::Key_Minus,
                                                 Qt::Key_Period, Qt::Key_Slash})
                                      << "*+,-./";
    QTest::newRow("keypad keys append nothing")
        << clicks({Qt::Key_5, Qt::Key_Plus, Qt::Key_Slash, Qt::Key_Period}, Qt::KeypadModifier) << "_";
    QTest::newRow("left, right, caps lock, escape append nothing")
        << clicks({Qt::Key_Left, Qt::Key_Right, Qt::Key_CapsLock, Qt::Key_Escape, Qt::Key_Tab}) << "_";
    QTest::newRow("caps lock leaves letters lower case") << clicks({Qt::Key_CapsLock, Qt::Key_Q}) << "q";
    // The mark counts as a character here: deleting it leaves an empty line, not a new "_".
    QTest::newRow("backspace on the mark empties the line") << clicks({Qt::Key_Backspace}) << "";
    QTest::newRow("backspace removes the last letter") << clicks({Qt::Key_A, Qt::Key_B, Qt::Key_Backspace}) << "a";
    QTest::newRow("backspace on one letter") << clicks({Qt::Key_A, Qt::Key_Backspace}) << "";
    QTest::newRow("media key gives a dollar sign") << clicks({Qt::Key_LaunchMail, Qt::Key_1}) << "$1";
}

void FormTest::typing() {
    QFETCH(QTestEventList, keys);
    QFETCH(QString, line);
    Start();
    // The events go straight to the window, so this test does not depend on focus or on the window
    // being shown. The model's line and the drawn text are compared separately, as a key could
    // change one without the other.
    keys.simulate(form_.get());
    QCOMPARE(QString::fromStdString(CommandLine()), line);
    QCOMPARE(form_->commandDisplay()->text(), line);
}

// The command display holds the keyboard focus for the window; every key still reaches the
// window's key handlers, as typed at the window itself, Tab included.
void FormTest::typingThroughTheFocus() {
    QFETCH(QTestEventList, keys);
    QFETCH(QString, line);
    Start();
    form_->show();
    form_->activateWindow();
    // Without an active window there is no focus widget, and the next check and simulate() would
    // get a null pointer.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->commandDisplay());
    keys.simulate(QApplication::focusWidget());  // passed on to the parents as the platform does
    QCOMPARE(QString::fromStdString(CommandLine()), line);
    // Sent to the native window handle, these keys take Qt's own route to the focus widget, where
    // Tab and Backtab would normally move the focus. They must neither do that nor add a
    // character.
    QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
    QTest::keyClick(form_->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(form_->windowHandle(), Qt::Key_Q);
    QTest::keyClick(form_->windowHandle(), Qt::Key_Up);  // nothing recorded yet: unchanged
    // The "q" replaces a lone mark but is added to any other text: "_" becomes "q", "" becomes "q"
    // and "km" becomes "kmq".
    QCOMPARE(QString::fromStdString(CommandLine()), (line == "_" ? "" : line) + "q");
    QCOMPARE(QApplication::focusWidget(), form_->commandDisplay());
    QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
    QCOMPARE(form_->console().commandLine().history().current(), (line == "_" ? "" : line).toStdString() + "q");
}

// Each event carries a Qt key and a native key code, and with this key source the code decides.
// Code 52 gives Z though Qt says Y, 10 gives 1 and 47 gives the asterisk. The modifiers stay empty
// throughout, so upper case can come only from the Shift press seen before.
void FormTest::x11KeysComeFromThePhysicalKey() {
    Start();
    form_->setKeySource(orvane::KeySource::X11KeyCode);
    auto send = [this](QEvent::Type type, int key, quint32 keyCode, bool autoRepeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, keyCode, 0, 0, QString(), autoRepeat);
        QApplication::sendEvent(form_.get(), &event);
    };
    send(QEvent::KeyPress, Qt::Key_Shift, 50);
    send(QEvent::KeyPress, Qt::Key_Y, 52);       // a German layout's Y on the US Z key
    send(QEvent::KeyPress, Qt::Key_Exclam, 10);  // Shift+1
    send(QEvent::KeyPress, Qt::Key_Odiaeresis, 47);
    send(QEvent::KeyRelease, Qt::Key_Shift, 62);  // either Shift key clears it
    send(QEvent::KeyPress, Qt::Key_Y, 52);
    send(QEvent::KeyPress, Qt::Key_Up, 80);  // keypad 8 without Num Lock: no character
    QCOMPARE(CommandLine(), "Z1*z");
}

// A release flagged as auto-repeat does not mean that the key was let go. If it cleared the state,
// letters would turn lower case while Shift is still held; only the real release at the end may
// clear it.
void FormTest::repeatedShiftReleaseKeepsShift() {
    Start();
    QTest::keyPress(form_.get(), Qt::Key_Shift);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, QString(), true);
    QApplication::sendEvent(form_.get(), &repeated);
    QVERIFY(form_->console().commandLine().shiftDown());
    QTest::keyRelease(form_.get(), Qt::Key_Shift);
    QVERIFY(!form_->console().commandLine().shiftDown());
}

// The blink's rules are the editor's (tests/editor); the window passes the timer's ticks on and
// draws the line the editor then holds.
void FormTest::blinkTimerDrawsTheModelsLine() {
    Start();
    form_->console().SetCommandLine("exit_");
    // The phase is on after the start, so the first tick takes the mark away, the second brings it
    // back and the third takes it away again. The timer must be stopped for this, as a tick of its
    // own would shift the sequence. The spoken text leaves the mark out in both phases.
    for (const char* expected : {"exit", "exit_", "exit"}) {
        form_->console().Timer1Timer();
        QCOMPARE(CommandLine(), expected);
        QCOMPARE(form_->commandDisplay()->text(), expected);
        QCOMPARE(form_->commandDisplay()->spokenText(), "exit");
    }
    QVERIFY(!form_->console().commandLine().cursorPhase());
}

void FormTest::enterRecordsAndExecutes() {
    Start();
    Run("10 km to m");
    QCOMPARE(Transcript(), Concat(Banner, {"10.0000 km = 10000.0000 m", ""}));
    QCOMPARE(CommandLine(), "_");
    QCOMPARE(form_->statusPanels()->panelText(5), "10 km to m");
    QCOMPARE(form_->statusPanels()->panelText(1), "km");
    QCOMPARE(form_->statusPanels()->panelText(3), "m");
    QCOMPARE(form_->console().commandLine().history().count(), 1);
    QCOMPARE(form_->console().commandLine().history().current(), "10 km to m");

    // The history keeps the line exactly as it stood, mark included, yet the command is understood
    // as "unit" and lists the categories. The keypad's Enter executes too, although the keypad's
    // character keys type nothing.
    form_->console().SetCommandLine("unit_");  // recorded with the mark showing
    QTest::keyClick(form_.get(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form_->console().commandLine().history().current(), "unit_");
    QCOMPARE(Transcript().back(), "");
    QCOMPARE(Transcript()[Transcript().size() - 2], "Length, Mass");
}

void FormTest::exitEndsAfterTheClosingStep() {
    Start();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    Run("exit");
    QCOMPARE(CommandLine(), "_");
    QCOMPARE(Transcript(), Concat(Banner, {""}));
    // Run() returns without the event loop having closed the window, so it is still visible here.
    // QTRY_VERIFY then processes events until the request has been carried out.
    QVERIFY(form_->isVisible());  // the request waits for the command to end
    QTRY_VERIFY(!form_->isVisible());
    QVERIFY(desktop_.errors.empty());
}

void FormTest::closeMinimizes() {
    Start();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    Run("close");
    QVERIFY(form_->isMinimized());
    QCOMPARE(Transcript(), Concat(Banner, {""}));
    // Minimized is not closed: the window goes on taking keys and answering.
    Run("10 km");
    QCOMPARE(Transcript().back(), "");
    QCOMPARE(Transcript()[Transcript().size() - 2], "10.0000 km = 10000.0000 m");
}

void FormTest::resizeGrowsTranscriptAndLastPanel_data() {
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("designed") << QSize(336, 239);
    QTest::newRow("wider and taller") << QSize(700, 500);
    QTest::newRow("small") << QSize(200, 120);
}

void FormTest::resizeGrowsTranscriptAndLastPanel() {
    QFETCH(QSize, clientSize);
    Start();
    form_->resize(clientSize);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // If the platform did not grant the requested size, the figures below would fail for that
    // reason alone, so this is checked first.
    QCOMPARE(form_->size(), clientSize);
    // Below the menu bar: the command line, the transcript and the status bar.
    const int below = clientSize.height() - form_->menuBar()->height();
    // The two panels are reached as the parents of the widgets inside them. Their geometry is
    // relative to the area below the menu bar, while that of the inner widgets is relative to the
    // panel.
    QWidget* panel1 = form_->commandDisplay()->parentWidget();
    QWidget* panel2 = form_->transcript()->parentWidget();
    QCOMPARE(panel1->geometry(), QRect(0, 0, clientSize.width(), 32));
    QCOMPARE(form_->commandDisplay()->geometry(), QRect(1, 1, clientSize.width() - 2, 30));
    QCOMPARE(form_->statusPanels()->geometry(), QRect(0, below - 19, clientSize.width(), 19));
    // The transcript's panel takes the height left by the 32 of the command line and the 19 of the
    // status bar. A client height of 239 leaves it 188 less the menu bar's height.
    QCOMPARE(panel2->geometry(), QRect(0, 32, clientSize.width(), below - 32 - 19));
    QCOMPARE(form_->transcript()->geometry(), panel2->rect().adjusted(1, 1, -1, -1));
    // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge where
    // the last panel begins. That panel takes the rest: 224 at a width of 336, and 88 at 200.
    QCOMPARE(form_->statusPanels()->panelLabel(4)->geometry().right() + 1, 112);
    QCOMPARE(form_->statusPanels()->panelLabel(5)->width(), clientSize.width() - 112);
}

void FormTest::errorGoesToTheErrorBox() {
    Start();
    // A command that succeeds first gives the transcript an answer, so the comparison below shows
    // that the failing line adds nothing, not even the closing empty line.
    Run("10 km");
    QTest::keyClick(form_.get(), Qt::Key_LaunchMail);  // the key code that types "$"
    Run("10 km m");
    // The expected text is taken from the exception itself, so rewording the message does not
    // break the test; the full stop is what the window adds.
    QCOMPARE(desktop_.errors, QStringList{QString::fromUtf8(orvane::ConversionError("$10").what()) + "."});
    QCOMPARE(CommandLine(), "$10 km m");  // no closing step
    QCOMPARE(Transcript(), Concat(Banner, {"10.0000 km = 10000.0000 m", ""}));
    // The line is recorded before it is executed, so a failing command is in the history as well.
    QCOMPARE(form_->console().commandLine().history().current(), "$10 km m");
    Run("unit");  // the window goes on
    QCOMPARE(Transcript().back(), "");
}

void FormTest::clickIntoTranscriptLeavesKeysWithTheWindow() {
    Start();
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The click goes to the viewport because that is the child of a scroll area which receives the
    // mouse. Were the transcript to take the focus, the "k" sent through the window handle would
    // go there first.
    QTest::mouseClick(form_->transcript()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(QApplication::focusWidget(), form_->commandDisplay());
    QTest::keyClick(form_->windowHandle(), Qt::Key_K);  // delivered to whatever has the focus
    QCOMPARE(CommandLine(), "k");
}

// As the class with Q_OBJECT stands in a .cpp file, moc's output has to be included after it;
// without that the program would not link.
ORVANE_WINDOW_TEST_MAIN(FormTest)
#include "form_test.moc"
