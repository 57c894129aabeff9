// The transcript: word wrap, the byte lines it keeps, scrolling to the newest line, one repaint
// per command, resizing a long transcript, and a mouse press that never takes the focus.

#include <QFontMetricsF>
#include <QScrollBar>
#include <QSignalSpy>

#include "console/line_wrapper.h"
#include "console/transcript_view.h"
#include "window_test_fixture.h"

using orvane::LineWrapper;
using orvane::TranscriptView;

// Checks what TranscriptView shows against its line buffer and against a LineWrapper that the
// tests run themselves. Lines are appended through a ShownTranscript, and the view catches up when
// events are processed, which is why many slots run the event loop before reading rows or counting
// paints. After a resize of a long transcript, lines off the screen are wrapped in idle time, so
// one slot takes a picture before that work and compares it with the settled view.
class TranscriptViewTest : public QObject {
    Q_OBJECT

private slots:
    void wraps_data();
    void wraps();
    void keepsTheBytesOfEachLine();
    void showsTheNewestLine();
    void drawsTheLinesOfOneCommandOnce();
    void clearLeavesNoLine();
    void longLineWrapsAndRewrapsOnResize();
    void keepsTheTopLineWhenTheWidthChanges();
    void resizeDrawsExactRowsAndSettlesToTheFullWrap_data();
    void resizeDrawsExactRowsAndSettlesToTheFullWrap();
    void mousePressIsReportedWithoutTakingTheFocus();

private:
    // A view of its own size, shown, with everything laid out.
    static void ShowView(TranscriptView& view, int width, int height) {
        view.resize(width, height);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Handles the pending layout and paint events now, so that paint counts and scroll
        // positions taken afterwards start from a settled view.
        QCoreApplication::processEvents();
    }
};

// The row limit is given as the text that just fits, so the cases hold for any font.
void TranscriptViewTest::wraps_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fits");
    QTest::addColumn<QList<int>>("rowStarts");
    QTest::newRow("empty line takes a row") << ""
                                            << "aaaa" << QList<int>{0};
    QTest::newRow("fits on one row") << "aaa bbb"
                                     << "aaa bbb" << QList<int>{0};
    // The space after "bbb" stays on the first row, so the second row starts at index 8, the first
    // "c".
    QTest::newRow("breaks after the last space") << "aaa bbb ccc"
                                                 << "aaa bbb" << QList<int>{0, 8};
    // Ten letters at four to a row give rows of 4, 4 and 2.
    QTest::newRow("word without spaces is cut") << "aaaaaaaaaa"
                                                << "aaaa" << QList<int>{0, 4, 8};
    // The row breaks after the space at index 3; the word then starts at 4 and is cut after five
    // letters, at 9.
    QTest::newRow("word moves down, then is cut") << "aaa aaaaaaaaaa"
                                                  << "aaaaa" << QList<int>{0, 4, 9};
    // Three letters and six spaces make 9: all the spaces stay on the first row, though they are
    // wider than the limit.
    QTest::newRow("spaces overhang the edge") << "aaa      aaa"
                                              << "aaa" << QList<int>{0, 9};
    // An empty limit becomes a width of one pixel. A row must still take one character, or
    // wrapping would never advance.
    QTest::newRow("one character per row at least") << "ab"
                                                    << "" << QList<int>{0, 1};
}

void TranscriptViewTest::wraps() {
    QFETCH(QString, text);
    QFETCH(QString, fits);
    QFETCH(QList<int>, rowStarts);
    QFont font("DejaVu Sans", 10);
    LineWrapper wrapper(font);
    // The added 0.1 keeps rounding in the measured width from pushing out text that just fits.
    qreal width = fits.isEmpty() ? 1 : QFontMetricsF(font).horizontalAdvance(fits) + 0.1;
    std::vector<int> starts = wrapper.RowStarts(text, width);
    QCOMPARE(QList<int>(starts.begin(), starts.end()), rowStarts);
    // RowCount must agree with RowStarts, since the tests below rely on it alone.
    QCOMPARE(wrapper.RowCount(text, width), rowStarts.size());
}

void TranscriptViewTest::keepsTheBytesOfEachLine() {
    orvane::test::ShownTranscript shown;
    TranscriptView& view = shown.view;
    // The last line holds two three-byte UTF-8 characters and then the byte 0xFF, which is never
    // valid in UTF-8. A round trip through QString would lose that byte, so the model has to keep
    // the original bytes.
    const std::vector<std::string> lines{"10.0000 km = 10000.0000 m", "", " ", "\xe9\x95\xb7\xe3\x81\x95 \xff"};
    for (const std::string& line : lines) shown.appendLine(line);
    QCOMPARE(orvane::test::LinesOf(view.model()), lines);
}

void TranscriptViewTest::showsTheNewestLine() {
    orvane::test::ShownTranscript shown;
    TranscriptView& view = shown.view;
    ShowView(view, 200, 100);
    for (int i = 0; i < 100; ++i) shown.appendLine("line " + std::to_string(i));
    QCoreApplication::processEvents();
    QCOMPARE(view.rowCount(), 100);
    QCOMPARE(view.topRow(), 100 - view.visibleRowCount());
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    // Scrolled away from the end, the view must still jump to the line appended next.
    view.verticalScrollBar()->setValue(0);
    shown.appendLine("newest");
    QCOMPARE(view.topRow(), 101 - view.visibleRowCount());
}

void TranscriptViewTest::drawsTheLinesOfOneCommandOnce() {
    orvane::test::ShownTranscript shown;
    TranscriptView& view = shown.view;
    ShowView(view, 200, 100);
    int paintsBefore = view.paintCount();
    for (int i = 0; i < 50; ++i) shown.appendLine("line " + std::to_string(i));
    // Appending just asks for a repaint; none happens until the event loop runs.
    QCOMPARE(view.paintCount(), paintsBefore);
    QTRY_COMPARE(view.paintCount(), paintsBefore + 1);
    // Leaves time for a second repaint to arrive, which the check above could have been too early
    // to see.
    QTest::qWait(20);
    QCOMPARE(view.paintCount(), paintsBefore + 1);
}

void TranscriptViewTest::clearLeavesNoLine() {
    orvane::test::ShownTranscript shown;
    TranscriptView& view = shown.view;
    ShowView(view, 200, 100);
    for (int i = 0; i < 30; ++i) shown.appendLine("x");
    shown.clear();
    QVERIFY(view.model().empty());
    QCOMPARE(view.rowCount(), 0);
    // The view had scrolled down to the thirtieth line, so clearing must reset the top row as well
    // as the row count.
    QCOMPARE(view.topRow(), 0);
    shown.appendLine("first");
    QCOMPARE(orvane::test::LinesOf(view.model()), std::vector<std::string>{"first"});
    QCOMPARE(view.rowCount(), 1);
}

void TranscriptViewTest::longLineWrapsAndRewrapsOnResize() {
    orvane::test::ShownTranscript shown;
    TranscriptView& view = shown.view;
    ShowView(view, 200, 100);
    std::string list;
    // Builds one long line, "u0, u1, u2" and so on up to u4999, with no comma before the first
    // name.
    for (int i = 0; i < 5000; ++i) list += (i ? ", u" : "u") + std::to_string(i);
    shown.appendLine("## Length ##");
    shown.appendLine(list);
    std::int64_t narrowRows = view.rowCount();
    QVERIFY2(narrowRows > 100, qPrintable(QString::number(narrowRows)));
    LineWrapper wrapper(view.font());
    // The wrap width is 4 pixels less than the viewport's. The counts match only if the wrapper
    // here uses the same width.
    qreal width = view.viewport()->width() - 4;
    // The 1 is the title line, which fits on a single row.
    QCOMPARE(narrowRows, 1 + wrapper.RowCount(QString::fromStdString(list), width));
    view.resize(400, 100);
    QCoreApplication::processEvents();
    QVERIFY(view.rowCount() < narrowRows);
    // The view was at the end before it grew wider and has to be at the end of the fewer rows too.
    QCOMPARE(view.topRow(), view.rowCount() - view.visibleRowCount());
}

void TranscriptViewTest::keepsTheTopLineWhenTheWidthChanges() {
    orvane::test::ShownTranscript shown;
    TranscriptView& view = shown.view;
    ShowView(view, 200, 100);
    for (int i = 0; i < 40; ++i) shown.appendLine("word word word word word word " + std::to_string(i));
    QCoreApplication::processEvents();
    std::int64_t rowsPerLine = view.rowCount() / 40;
    QVERIFY(rowsPerLine > 1);
    view.verticalScrollBar()->setValue(int(10 * rowsPerLine));
    view.resize(800, 100);
    QCoreApplication::processEvents();
    QCOMPARE(view.topRow(), 10);  // line 10, which now takes one row
}

namespace {

// Lines of one to about twenty words, so that at a narrow width they take from one to many rows.
std::vector<std::string> VariedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line = "line " + std::to_string(i);
        for (int word = 0; word < i * 7 % 23; ++word) line += " conversion";
        lines.push_back(line);
    }
    return lines;
}

// The rows of lines [0, end) wrapped one by one at the view's present width.
std::int64_t RowsWrappedOneByOne(const TranscriptView& view, const std::vector<std::string>& lines, std::size_t end) {
    // Wraps with a wrapper of its own, so the sum does not depend on the view's row count. As end
    // is left out, the result is also the first row of line end, which is how a line number
    // becomes a scroll position.
    LineWrapper wrapper(view.font());
    qreal width = view.viewport()->width() - 4;
    std::int64_t rows = 0;
    for (std::size_t i = 0; i < end; ++i) rows += wrapper.RowCount(QString::fromStdString(lines[i]), width);
    return rows;
}

}  // namespace

// widths: the first the view starts at, then the resizes one after the other. topLine: the line
// at the top before the resizes (-1: at the end). scrollTo: where the user moves the scroll bar
// after the resizes, before the lines are wrapped (-1: not moved).
void TranscriptViewTest::resizeDrawsExactRowsAndSettlesToTheFullWrap_data() {
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("topLine");
    QTest::addColumn<int>("scrollTo");
    QTest::newRow("narrower, at the end") << QList<int>{400, 250} << -1 << -1;
    QTest::newRow("dragged narrower step by step, at the end") << QList<int>{400, 330, 290, 260, 230} << -1 << -1;
    QTest::newRow("wider, a middle line at the top") << QList<int>{200, 300} << 1200 << -1;
    QTest::newRow("narrower, a line of the last block at the top") << QList<int>{400, 250} << 2990 << -1;
    QTest::newRow("narrower, then scrolled to rows not yet wrapped") << QList<int>{400, 250} << -1 << 4000;
}

void TranscriptViewTest::resizeDrawsExactRowsAndSettlesToTheFullWrap() {
    QFETCH(QList<int>, widths);
    QFETCH(int, topLine);
    QFETCH(int, scrollTo);
    constexpr int Height = 200;
    const std::vector<std::string> lines = VariedLines(3000);
    orvane::test::ShownTranscript shown;
    TranscriptView& view = shown.view;
    ShowView(view, widths.front(), Height);
    for (const std::string& line : lines) shown.appendLine(line);
    QCoreApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    // Must come before the resizes, as the row of topLine is worked out for the width the view has
    // now.
    if (topLine >= 0) bar->setValue(int(RowsWrappedOneByOne(view, lines, topLine)));
    // No events are processed between the resizes, so the idle wrapping gets no turn before the
    // next check.
    for (int width : widths.mid(1)) view.resize(width, Height);
    // If everything were wrapped already, the early picture below would prove nothing.
    QVERIFY2(view.wrappingInIdleTime(), "the lines off the screen are to be wrapped later");
    if (scrollTo >= 0) {
        bar->setValue(scrollTo);
        QCOMPARE(bar->value(), scrollTo);  // the bar stays where the user put it
    }
    // Taken while lines are still waiting to be wrapped; it has to show the final rows already.
    QImage drawnEarly = view.viewport()->grab().toImage();

    // Runs the event loop until the idle wrapping is done; the exact counts below hold from then
    // on.
    QTRY_VERIFY(!view.wrappingInIdleTime());
    std::int64_t rows = RowsWrappedOneByOne(view, lines, lines.size());
    QCOMPARE(view.rowCount(), rows);
    QCOMPARE(bar->maximum(), rows - view.visibleRowCount());
    // The row number of the top line changes with the wrapping above it, but the line itself stays
    // at the top.
    if (topLine >= 0) QCOMPARE(view.topRow(), RowsWrappedOneByOne(view, lines, topLine));
    // A view that was at the end follows the maximum as it moves.
    if (topLine < 0 && scrollTo < 0) QCOMPARE(bar->value(), bar->maximum());
    // The same rows in the same place as once every line is wrapped.
    QCOMPARE(view.viewport()->grab().toImage(), drawnEarly);
}

void TranscriptViewTest::mousePressIsReportedWithoutTakingTheFocus() {
    QWidget window;
    // The window must be able to hold the focus, or the last check could not tell whether the
    // press took it away.
    window.setFocusPolicy(Qt::StrongFocus);
    orvane::TranscriptBuffer lines;
    auto* view = new TranscriptView(lines, &window);
    view->resize(200, 100);
    window.show();
    window.activateWindow();
    window.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy pressed(view, &TranscriptView::mousePressed);
    // Sent to the viewport, which is the widget that receives the mouse in a scroll area. A click
    // is a press and a release but must be reported once.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!view->hasFocus());
    QCOMPARE(QApplication::focusWidget(), &window);
}

ORVANE_WINDOW_TEST_MAIN(TranscriptViewTest)
#include "transcript_view_test.moc"
