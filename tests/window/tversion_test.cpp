// The version dialog: its controls at their designed places, and how it is hidden.

#include <QLabel>
#include <QPushButton>

#include "console/program_icon.h"
#include "console/tversion.h"
#include "window_test_fixture.h"

using orvane::TVersion;

// Builds the version dialog on its own and reads its public controls to check texts, fonts and
// places against the design. The program icon is checked apart from the dialog, by comparing its
// drawings at two pixel densities. The last slot hides the dialog in each of the ways its table
// names and shows the same object again, so it depends on hiding never deleting it.
class TVersionTest : public QObject {
    Q_OBJECT

private slots:
    void designedControls();
    void iconIsSharpOnHighDensityScreens();
    void hiddenNotDestroyed_data();
    void hiddenNotDestroyed();
};

// Right-aligned lines keep their designed right edges.
void TVersionTest::designedControls() {
    TVersion version;
    QVERIFY(!version.isVisible());
    QVERIFY(!version.isModal());
    QCOMPARE(version.windowTitle(), "Version");
    QCOMPARE(version.size(), QSize(275, 113));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(version.minimumSize(), version.maximumSize());
    QVERIFY(!(version.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QCOMPARE(version.Image1->geometry(), QRect(16, 8, 32, 32));
    QVERIFY(!version.Image1->pixmap().isNull());
    QCOMPARE(version.Label10->text(), "Orvane ver 1.7a");
    QCOMPARE(version.Label10->pos(), QPoint(64, 16));
    // family() gives the name that was asked for, not the font found, so this holds where the font
    // is not installed.
    QCOMPARE(version.Label10->font().family(), "Verdana");
    QCOMPARE(version.Label10->font().pixelSize(), 16);
    QCOMPARE(version.Label1->text(), "Programmed by Bremwald");
    // The left edge depends on how wide the font draws the text, so just the right edge and the
    // top are fixed. right() is the last pixel inside, hence the 1.
    QCOMPARE(version.Label1->geometry().right() + 1, 260);
    QCOMPARE(version.Label1->y(), 48);
    QCOMPARE(version.Label2->text(), "2001/02/17 ver 1.7a");
    QCOMPARE(version.Label2->geometry().right() + 1, 180);
    QCOMPARE(version.Label2->y(), 64);
    QCOMPARE(version.Label1->font().family(), QString::fromUtf8("ＭＳ Ｐゴシック"));
    QCOMPARE(version.Label1->font().pixelSize(), 12);

    QCOMPARE(version.BitBtn1->text(), "OK");
    QCOMPARE(version.BitBtn1->geometry(), QRect(200, 80, 67, 25));
    QVERIFY(version.BitBtn1->isDefault());
}

// At two device pixels to the pixel the icon is its design doubled, every pixel a 2x2 block of
// the design's colours: not the small picture enlarged and blurred.
void TVersionTest::iconIsSharpOnHighDensityScreens() {
    QIcon icon = orvane::ProgramIcon();
    // Both pictures get the same pixel format, so the comparison is about colours alone.
    QImage one = icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage two = icon.pixmap(QSize(32, 32), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(one.size(), QSize(32, 32));
    QCOMPARE(two.size(), QSize(64, 64));
    // The fast transformation repeats the nearest pixel without blending, which turns each pixel
    // into a 2x2 block.
    QImage doubled = one.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // QCOMPARE on images compares the device pixel ratio too, and scaling does not set it to 2.
    doubled.setDevicePixelRatio(2.0);
    QCOMPARE(two, doubled);
}

void TVersionTest::hiddenNotDestroyed_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("close button") << "close";
}

void TVersionTest::hiddenNotDestroyed() {
    QFETCH(QString, how);
    auto* version = new TVersion;
    // A QPointer becomes null when its object is destroyed, so it can be tested safely after the
    // dialog was hidden.
    QPointer<TVersion> alive(version);
    version->show();
    QVERIFY(QTest::qWaitForWindowExposed(version));
    if (how == "click") QTest::mouseClick(version->BitBtn1, Qt::LeftButton);
    // The key goes to the dialog, not to the button, so it works through the default button.
    if (how == "enter") QTest::keyClick(version, Qt::Key_Return);
    if (how == "close") version->close();
    QVERIFY(!version->isVisible());
    // Carries out any deleteLater now. Without this, a dialog about to delete itself would still
    // look alive in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive);
    version->show();  // and it comes back as it was
    QVERIFY(version->isVisible());
    QCOMPARE(version->Label10->text(), "Orvane ver 1.7a");
    // The dialog has no parent to delete it, so the test does.
    delete version;
}

ORVANE_WINDOW_TEST_MAIN(TVersionTest)
#include "tversion_test.moc"
