// The transcript: word wrap, the byte lines it keeps, scrolling to the newest line, one repaint
// per command, and a mouse press that never takes the focus.

#include <QFontMetricsF>
#include <QScrollBar>
#include <QSignalSpy>

#include "console/line_wrapper.h"
#include "console/transcript_view.h"
#include "window_test_fixture.h"

using orvane::LineWrapper;
using orvane::TranscriptView;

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
    void mousePressIsReportedWithoutTakingTheFocus();

private:
    // A view of its own size, shown, with everything laid out.
    static void ShowView(TranscriptView& view, int width, int height) {
        view.resize(width, height);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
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
    QTest::newRow("breaks after the last space") << "aaa bbb ccc"
                                                 << "aaa bbb" << QList<int>{0, 8};
    QTest::newRow("word without spaces is cut") << "aaaaaaaaaa"
                                                << "aaaa" << QList<int>{0, 4, 8};
    QTest::newRow("word moves down, then is cut") << "aaa aaaaaaaaaa"
                                                  << "aaaaa" << QList<int>{0, 4, 9};
    QTest::newRow("spaces overhang the edge") << "aaa      aaa"
                                              << "aaa" << QList<int>{0, 9};
    QTest::newRow("one character per row at least") << "ab"
                                                    << "" << QList<int>{0, 1};
}

void TranscriptViewTest::wraps() {
    QFETCH(QString, text);
    QFETCH(QString, fits);
    QFETCH(QList<int>, rowStarts);
    QFont font("DejaVu Sans", 10);
    LineWrapper wrapper(font);
    qreal width = fits.isEmpty() ? 1 : QFontMetricsF(font).horizontalAdvance(fits) + 0.1;
    std::vector<int> starts = wrapper.RowStarts(text, width);
    QCOMPARE(QList<int>(starts.begin(), starts.end()), rowStarts);
    QCOMPARE(wrapper.RowCount(text, width), rowStarts.size());
}

void TranscriptViewTest::keepsTheBytesOfEachLine() {
    TranscriptView view;
    const std::vector<std::string> lines{"10.0000 km = 10000.0000 m", "", " ", "\xe9\x95\xb7\xe3\x81\x95 \xff"};
    for (const std::string& line : lines) view.appendLine(line);
    QCOMPARE(view.model().lines(), lines);
}

void TranscriptViewTest::showsTheNewestLine() {
    TranscriptView view;
    ShowView(view, 200, 100);
    for (int i = 0; i < 100; ++i) view.appendLine("line " + std::to_string(i));
    QCoreApplication::processEvents();
    QCOMPARE(view.rowCount(), 100);
    QCOMPARE(view.topRow(), 100 - view.visibleRowCount());
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    view.verticalScrollBar()->setValue(0);
    view.appendLine("newest");
    QCOMPARE(view.topRow(), 101 - view.visibleRowCount());
}

void TranscriptViewTest::drawsTheLinesOfOneCommandOnce() {
    TranscriptView view;
    ShowView(view, 200, 100);
    int paintsBefore = view.paintCount();
    for (int i = 0; i < 50; ++i) view.appendLine("line " + std::to_string(i));
    QCOMPARE(view.paintCount(), paintsBefore);
    QTRY_COMPARE(view.paintCount(), paintsBefore + 1);
    QTest::qWait(20);
    QCOMPARE(view.paintCount(), paintsBefore + 1);
}

void TranscriptViewTest::clearLeavesNoLine() {
    TranscriptView view;
    ShowView(view, 200, 100);
    for (int i = 0; i < 30; ++i) view.appendLine("x");
    view.clear();
    QVERIFY(view.model().empty());
    QCOMPARE(view.rowCount(), 0);
    QCOMPARE(view.topRow(), 0);
    view.appendLine("first");
    QCOMPARE(view.model().lines(), std::vector<std::string>{"first"});
    QCOMPARE(view.rowCount(), 1);
}

void TranscriptViewTest::longLineWrapsAndRewrapsOnResize() {
    TranscriptView view;
    ShowView(view, 200, 100);
    std::string list;
    for (int i = 0; i < 5000; ++i) list += (i ? ", u" : "u") + std::to_string(i);
    view.appendLine("## Length ##");
    view.appendLine(list);
    std::int64_t narrowRows = view.rowCount();
    QVERIFY2(narrowRows > 100, qPrintable(QString::number(narrowRows)));
    LineWrapper wrapper(view.font());
    qreal width = view.viewport()->width() - 4;
    QCOMPARE(narrowRows, 1 + wrapper.RowCount(QString::fromStdString(list), width));
    view.resize(400, 100);
    QCoreApplication::processEvents();
    QVERIFY(view.rowCount() < narrowRows);
    QCOMPARE(view.topRow(), view.rowCount() - view.visibleRowCount());
}

void TranscriptViewTest::keepsTheTopLineWhenTheWidthChanges() {
    TranscriptView view;
    ShowView(view, 200, 100);
    for (int i = 0; i < 40; ++i) view.appendLine("word word word word word word " + std::to_string(i));
    QCoreApplication::processEvents();
    std::int64_t rowsPerLine = view.rowCount() / 40;
    QVERIFY(rowsPerLine > 1);
    view.verticalScrollBar()->setValue(int(10 * rowsPerLine));
    view.resize(800, 100);
    QCoreApplication::processEvents();
    QCOMPARE(view.topRow(), 10);  // line 10, which now takes one row
}

void TranscriptViewTest::mousePressIsReportedWithoutTakingTheFocus() {
    QWidget window;
    window.setFocusPolicy(Qt::StrongFocus);
    auto* view = new TranscriptView(&window);
    view->resize(200, 100);
    window.show();
    window.activateWindow();
    window.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy pressed(view, &TranscriptView::mousePressed);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!view->hasFocus());
    QCOMPARE(QApplication::focusWidget(), &window);
}

ORVANE_WINDOW_TEST_MAIN(TranscriptViewTest)
#include "transcript_view_test.moc"
