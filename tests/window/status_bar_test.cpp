// The status bar: six panels laid out by their widths, panel 5 taking the rest.

#include <QLabel>

#include "console/status_bar.h"
#include "window/window_design.h"
#include "window_test_fixture.h"

using orvane::Bevel;
using orvane::StatusBar;

// Drives StatusBar directly, without a main window, and reads it back through its panel labels,
// texts, bevels and tooltip. Tables cover the designed state, the panel edges and the held
// wording; the other slots call showUnitPair, which fills panels 1 and 3, and showLastCommand,
// which fills panel 5, and check what changed. Each run builds a bar of its own, so no state
// passes from one case to the next.
class StatusBarTest : public QObject {
    Q_OBJECT

private slots:
    void designedPanels_data();
    void designedPanels();
    void panelEdges_data();
    void panelEdges();
    void bevelsAndTexts();
    void longNamesKeepTheWidthsAndShowInTheToolTip();
    void toolTipSaysHeld_data();
    void toolTipSaysHeld();
};

void StatusBarTest::designedPanels_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 spacer") << 0 << int(Qt::AlignLeft) << int(QFrame::NoFrame) << "";
    // frameStyle() returns shape and shadow combined in one integer, so a raised panel is Panel |
    // Raised.
    QTest::newRow("1 from-unit") << 1 << int(Qt::AlignRight) << int(QFrame::Panel | QFrame::Raised) << "TBD";
    QTest::newRow("2 separator") << 2 << int(Qt::AlignHCenter) << int(QFrame::NoFrame) << ">>";
    QTest::newRow("3 to-unit") << 3 << int(Qt::AlignLeft) << int(QFrame::Panel | QFrame::Raised) << "TBD";
    QTest::newRow("4 spacer") << 4 << int(Qt::AlignLeft) << int(QFrame::NoFrame) << "";
    QTest::newRow("5 last line") << 5 << int(Qt::AlignLeft) << int(QFrame::Panel | QFrame::Sunken) << "";
}

void StatusBarTest::designedPanels() {
    QFETCH(int, panel);
    QFETCH(int, alignment);
    QFETCH(int, frame);
    QFETCH(QString, text);
    StatusBar bar;
    QLabel* label = bar.panelLabel(panel);
    // The label's alignment may hold vertical flags too; the mask leaves just the horizontal part
    // that the table names.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    QCOMPARE(label->frameStyle(), frame);
    QCOMPARE(bar.panelText(panel), text);
    QCOMPARE(bar.height(), orvane::design::StatusBarHeight);
}

void StatusBarTest::panelEdges_data() {
    QTest::addColumn<int>("barWidth");
    QTest::newRow("designed") << 336;
    QTest::newRow("wide") << 900;
    // Still wider than the 112 pixels of the first five panels, so 38 are left for panel 5; at 336
    // it gets 224.
    QTest::newRow("narrow") << 150;
}

// Right edges at 2, 42, 62, 102 and 112 whatever the width; panel 5 reaches the end.
void StatusBarTest::panelEdges() {
    QFETCH(int, barWidth);
    StatusBar bar;
    bar.resize(barWidth, orvane::design::StatusBarHeight);
    bar.show();
    // Geometry is read after the bar is exposed, because the layout of a hidden widget may not
    // have been applied yet.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const int rightEdges[] = {2, 42, 62, 102, 112, barWidth};
    int left = 0;
    for (int panel = 0; panel < StatusBar::PanelCount; ++panel) {
        QRect geometry = bar.panelLabel(panel)->geometry();
        // Each panel must begin where the one before it ended, so neither gap nor overlap passes:
        // panel 1 runs from 2 to 42.
        QCOMPARE(geometry.left(), left);
        // QRect::right() is the last pixel inside, one less than the edge: panel 0 is 2 wide from
        // 0, so right() is 1 and the edge 2.
        QCOMPARE(geometry.right() + 1, rightEdges[panel]);
        left = rightEdges[panel];
    }
}

void StatusBarTest::bevelsAndTexts() {
    StatusBar bar;
    // The third argument is the held state: true lowers both unit panels, false raises them again.
    bar.showUnitPair("km", "m", true);
    QCOMPARE(bar.panelText(1), "km");
    QCOMPARE(bar.panelText(3), "m");
    QCOMPARE(bar.panelBevel(1), Bevel::Lowered);
    // Read through the frame style instead of panelBevel, which ties a lowered bevel to the sunken
    // frame that is drawn.
    QCOMPARE(bar.panelLabel(3)->frameStyle(), int(QFrame::Panel | QFrame::Sunken));
    bar.showUnitPair("TBD", "TBD", false);
    QCOMPARE(bar.panelText(1), "TBD");
    QCOMPARE(bar.panelBevel(1), Bevel::Raised);
    QCOMPARE(bar.panelBevel(3), Bevel::Raised);
    QCOMPARE(bar.panelText(2), ">>");
    bar.showLastCommand("10 km to m");
    QCOMPARE(bar.panelText(5), "10 km to m");
    QCOMPARE(bar.panelBevel(5), Bevel::Lowered);
}

// A name wider than its panel is cut, as the panels keep their widths and alignment; the
// status bar's tooltip shows the whole pair.
void StatusBarTest::longNamesKeepTheWidthsAndShowInTheToolTip() {
    StatusBar bar;
    QCOMPARE(bar.toolTip(), "TBD >> TBD");
    bar.resize(336, orvane::design::StatusBarHeight);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.showUnitPair("angstrom", "nmi_per_hour", false);
    QCOMPARE(bar.toolTip(), "angstrom >> nmi_per_hour");
    // The designed width, 42 - 2 for panel 1 and 102 - 62 for panel 3, whatever the length of the
    // name.
    QCOMPARE(bar.panelLabel(1)->width(), 40);
    QCOMPARE(bar.panelLabel(3)->width(), 40);
    QCOMPARE(int(bar.panelLabel(1)->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignRight));
    // The text stays whole in the panel; just its drawing is cut.
    QCOMPARE(bar.panelText(1), "angstrom");
}

void StatusBarTest::toolTipSaysHeld_data() {
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("held") << true << "km >> mi (held)";
    QTest::newRow("not held") << false << "km >> mi";
}

// Hold mode shows in words too, and the words go when it ends.
void StatusBarTest::toolTipSaysHeld() {
    QFETCH(bool, held);
    QFETCH(QString, toolTip);
    StatusBar bar;
    // Puts the bar in the opposite state first, so the call under test has to change the tooltip
    // in both rows.
    bar.showUnitPair("km", "mi", !held);
    bar.showUnitPair("km", "mi", held);
    QCOMPARE(bar.toolTip(), toolTip);
}

ORVANE_WINDOW_TEST_MAIN(StatusBarTest)
#include "status_bar_test.moc"
