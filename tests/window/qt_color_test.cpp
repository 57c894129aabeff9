// Colour values and what they paint with: plain 0x00BBGGRR colours and references to system
// colours, which follow the palette.

#include <QTest>

#include "console/qt_color.h"
#include "settings/color_value.h"

using namespace orvane;

// Checks the conversion between integer colours and QColor in both directions, and the split
// between plain values and references to system colours. Each _data slot fills a table that QTest
// feeds row by row to the slot of the same name. System colours are looked up in a palette that
// the test builds and passes in, so the results do not depend on the desktop's own colours.
class QtColorTest : public QObject {
    Q_OBJECT

private slots:
    void namedValuesAreTheStoredNumbers();
    void plainColours_data();
    void plainColours();
    void systemColoursFollowThePalette_data();
    void systemColoursFollowThePalette();
    void fromAnyColourModel();
};

void QtColorTest::namedValuesAreTheStoredNumbers() {
    QCOMPARE(color::clBlack, 0);
    QCOMPARE(color::clWhite, 16777215);
    // A system colour has the sign bit set and its index in the low byte: -2147483640 is
    // 0x80000008, index 8. The button face is index 15 and the window index 5.
    QCOMPARE(color::clWindowText, -2147483640);
    QCOMPARE(color::clBtnFace, -2147483633);
    QCOMPARE(color::clWindow, -2147483643);
    QVERIFY(IsSystemColor(color::clWindowText));
    QVERIFY(!IsSystemColor(color::clWhite));
}

void QtColorTest::plainColours_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("black") << 0 << QColor(0, 0, 0);
    QTest::newRow("white") << 0x00FFFFFF << QColor(255, 255, 255);
    QTest::newRow("red in the low byte") << 0x000000FF << QColor(255, 0, 0);
    QTest::newRow("green") << 0x0000FF00 << QColor(0, 255, 0);
    QTest::newRow("blue in the third byte") << 0x00FF0000 << QColor(0, 0, 255);
    // Three different bytes, so a swap of channels shows: 0x56 is red, 0x34 green and 0x12 blue.
    QTest::newRow("mixed") << 0x00123456 << QColor(0x56, 0x34, 0x12);
}

void QtColorTest::plainColours() {
    QFETCH(int, value);
    QFETCH(QColor, colour);
    QPalette anyPalette(Qt::red);
    QCOMPARE(ToQColor(value, anyPalette), colour);
    // QColor carries an alpha of 255 here, which must not leak into the top byte of the number.
    QCOMPARE(FromQColor(colour), value);
}

void QtColorTest::systemColoursFollowThePalette_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("role");
    // The role is stored as int because the type streamed in must match the column's type, and so
    // that -1 can mean no role.
    QTest::newRow("window text") << color::clWindowText << int(QPalette::WindowText);
    QTest::newRow("window") << color::clWindow << int(QPalette::Base);
    QTest::newRow("button face") << color::clBtnFace << int(QPalette::Button);
    QTest::newRow("highlight") << int(color::SystemColorFlag | 13) << int(QPalette::Highlight);
    QTest::newRow("button text") << int(color::SystemColorFlag | 18) << int(QPalette::ButtonText);
    QTest::newRow("tooltip background") << int(color::SystemColorFlag | 24) << int(QPalette::ToolTipBase);
    QTest::newRow("index without a role paints black") << int(color::SystemColorFlag | 25) << -1;
}

void QtColorTest::systemColoursFollowThePalette() {
    QFETCH(int, value);
    QFETCH(int, role);
    // A palette whose every role has a colour of its own.
    QPalette palette;
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        palette.setColor(QPalette::Active, QPalette::ColorRole(r), QColor(10 * r, 255 - 10 * r, 7 * r));
        // Inactive is one colour for every role, so a lookup in the wrong group cannot pass.
        palette.setColor(QPalette::Inactive, QPalette::ColorRole(r), Qt::magenta);
    }
    QColor expected = role < 0 ? QColor(Qt::black) : palette.color(QPalette::Active, QPalette::ColorRole(role));
    QCOMPARE(ToQColor(value, palette), expected);
    // The low byte is the index that SystemColorRole takes; it gives no value exactly where the
    // row says -1.
    QCOMPARE(SystemColorRole(value & 0xFF).has_value(), role >= 0);
}

void QtColorTest::fromAnyColourModel() {
    // The colour must be turned into RGB before its bytes are read: hue 0 at full saturation and
    // value is red 255.
    QCOMPARE(FromQColor(QColor::fromHsv(0, 255, 255)), 0x000000FF);
    QCOMPARE(FromQColor(QColor(Qt::blue).toCmyk()), 0x00FF0000);
}

QTEST_GUILESS_MAIN(QtColorTest)
#include "qt_color_test.moc"
