// The transcript's context menu: each item copies what it names to the clipboard, a click that
// opens the menu picks the line under the pointer, an item with nothing to copy is disabled,
// and after the menu the keys still reach the command line.

#include <QClipboard>
#include <QMenu>
#include <memory>

#include "console/command_display.h"
#include "console/tform1.h"
#include "console/transcript_menu.h"
#include "console/transcript_view.h"
#include "window_test_fixture.h"

using orvane::TForm1;
using orvane::test::RecordingDesktop;
using orvane::test::WorkingFolder;

namespace {

const QString NotCopied = QStringLiteral("(nothing copied)");
const QString Disabled = QStringLiteral("(disabled)");

}  // namespace

class TranscriptMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copiesTheLastResult_data();
    void copiesTheLastResult();
    void copiesTheLineUnderThePointer_data();
    void copiesTheLineUnderThePointer();
    void copiesAllLinesJoinedByLineEnds();
    void keysReachTheCommandLineAfterTheMenu();

private:
    void Run(const QString& line);
    QPoint RowCentre(int row) const;
    // Opens the menu with a right click at a point of the transcript's viewport.
    QMenu* OpenMenuAt(QPoint point);
    // Chooses an item with the mouse: what it put on the clipboard, or Disabled.
    QString Choose(QMenu* menu, const QString& item);

    std::unique_ptr<WorkingFolder> folder_;
    RecordingDesktop desktop_;
    std::unique_ptr<TForm1> form_;
};

void TranscriptMenuTest::init() {
    folder_ = std::make_unique<WorkingFolder>();
    form_ = std::make_unique<TForm1>(&desktop_);
    form_->blinkTimer()->stop();
    form_->resize(336, 480);  // room for every line of a test without scrolling
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TranscriptMenuTest::cleanup() {
    form_.reset();
    folder_.reset();
}

void TranscriptMenuTest::Run(const QString& line) {
    for (QChar c : line) QTest::keyClick(form_.get(), c.toLatin1());
    QTest::keyClick(form_.get(), Qt::Key_Return);
}

// The middle of a row of the transcript, below its top margin of 2 pixels.
QPoint TranscriptMenuTest::RowCentre(int row) const {
    int height = form_->transcript()->fontMetrics().lineSpacing();
    return {20, 2 + row * height + height / 2};
}

QMenu* TranscriptMenuTest::OpenMenuAt(QPoint point) {
    QWidget* viewport = form_->transcript()->viewport();
    QWindow* window = form_->windowHandle();
    QPoint inWindow = viewport->mapTo(form_.get(), point);
    QTest::mousePress(window, Qt::RightButton, {}, inWindow);
    QTest::mouseRelease(window, Qt::RightButton, {}, inWindow);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

QString TranscriptMenuTest::Choose(QMenu* menu, const QString& item) {
    QGuiApplication::clipboard()->setText(NotCopied);
    for (QAction* action : menu->actions()) {
        if (action->text().remove(QLatin1Char('&')) != item) continue;
        if (!action->isEnabled()) {
            menu->close();
            return Disabled;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return QGuiApplication::clipboard()->text();
    }
    menu->close();
    return QStringLiteral("(no item ") + item + QLatin1Char(')');
}

// The line of the latest conversion, held or not; nothing else printed since replaces it.
void TranscriptMenuTest::copiesTheLastResult_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("copied");
    QTest::newRow("none yet") << QStringList{} << Disabled;
    QTest::newRow("a conversion") << QStringList{"10 km to m"} << "10.0000 km = 10000.0000 m";
    QTest::newRow("the later of two") << QStringList{"10 km to m", "2 ft in"} << "2.0000 ft = 24.0000 in";
    QTest::newRow("held conversion") << QStringList{"hold km m", "3"} << "3.0000 km = 3000.0000 m";
    QTest::newRow("error lines after it")
        << QStringList{"10 km to m", "5 km kg", "zz", "1 km lb"} << "10.0000 km = 10000.0000 m";
    QTest::newRow("a listing after it") << QStringList{"3 km m", "unit length", "unit"} << "3.0000 km = 3000.0000 m";
    QTest::newRow("cleared") << QStringList{"10 km to m", "clear"} << Disabled;
    QTest::newRow("after clear") << QStringList{"10 km to m", "clear", "5 g kg"} << "5.0000 g = 0.0050 kg";
}

void TranscriptMenuTest::copiesTheLastResult() {
    QFETCH(QStringList, lines);
    QFETCH(QString, copied);
    for (const QString& line : lines) Run(line);
    QMenu* menu = OpenMenuAt(RowCentre(0));
    QVERIFY(menu);
    QCOMPARE(Choose(menu, "Copy last result"), copied);
}

// Rows as the banner and a wrapped line draw them; a wrapped line is copied whole.
void TranscriptMenuTest::copiesTheLineUnderThePointer_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("copied");
    const QString longLine = "Command [" + QString(60, QLatin1Char('q')) + "] is not defined.";
    QTest::newRow("first line") << 0 << "Orvane ver 1.7a";
    QTest::newRow("a line of one space") << 1 << " ";
    QTest::newRow("third line") << 2 << "## command format ##";
    QTest::newRow("first row of a wrapped line") << 7 << longLine;
    QTest::newRow("second row of a wrapped line") << 8 << longLine;
    QTest::newRow("below the last line") << 20 << Disabled;
}

void TranscriptMenuTest::copiesTheLineUnderThePointer() {
    QFETCH(int, row);
    QFETCH(QString, copied);
    Run(QString(60, QLatin1Char('q')));
    QVERIFY(form_->transcript()->rowCount() < 20);
    QMenu* menu = OpenMenuAt(RowCentre(row));
    QVERIFY(menu);
    QCOMPARE(Choose(menu, "Copy"), copied);
}

void TranscriptMenuTest::copiesAllLinesJoinedByLineEnds() {
    Run("10 km to m");
    QString all = Choose(OpenMenuAt(RowCentre(0)), "Copy all");
    QCOMPARE(all.split(QLatin1Char('\n')).size(), int(form_->console().transcript().size()));
    QVERIFY(all.startsWith("Orvane ver 1.7a\n \n## command format ##\n"));
    QVERIFY(all.endsWith("-----------------------------\n \n10.0000 km = 10000.0000 m\n"));
    orvane::TranscriptBuffer lines;
    for (const char* line : {"a", "", "\xc3\xa9"}) lines.Append(line);
    QCOMPARE(orvane::ClipboardText(lines), QString::fromUtf8("a\n\n\xc3\xa9"));

    Run("clear");  // leaves the empty line of its closing step
    QCOMPARE(Choose(OpenMenuAt(RowCentre(0)), "Copy all"), "");
}

// The menu takes the keys while it is open and gives them back to the window (its command
// display), not to the transcript, once an item was chosen or the menu was closed.
void TranscriptMenuTest::keysReachTheCommandLineAfterTheMenu() {
    for (bool chosen : {true, false}) {
        QMenu* menu = OpenMenuAt(RowCentre(0));
        QVERIFY(menu);
        if (chosen)
            Choose(menu, "Copy");
        else
            QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), form_->commandDisplay());  // the window's focus proxy
        QTest::keyClick(form_->windowHandle(), Qt::Key_K);               // delivered to whatever has the focus
    }
    QCOMPARE(form_->console().commandLine().text(), "kk");
}

ORVANE_WINDOW_TEST_MAIN(TranscriptMenuTest)
#include "transcript_menu_test.moc"
