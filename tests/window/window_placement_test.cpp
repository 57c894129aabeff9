// Where a restored window goes, on a desktop of two screens of different sizes: a stored
// position is kept while enough of the caption lies on a screen to grab it by, else the window is
// centred on the primary screen; a stored size is kept within the window's minimum and the
// whole desktop.

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <limits>
#include <memory>

#include "console/outer_bounds.h"
#include "console/tform1.h"
#include "window_test_fixture.h"

using orvane::TForm1;
using orvane::test::RecordingDesktop;
using orvane::test::WorkingFolder;

namespace {

// The primary screen on the left; the second one, smaller, on its right and 200 pixels lower.
// The desktop around both is 1824 by 800, with a gap above the second screen.
constexpr const char* TwoScreens = R"({"screens": [
    {"name": "primary", "x": 0, "y": 0, "width": 1024, "height": 768},
    {"name": "second", "x": 1024, "y": 200, "width": 800, "height": 600}]})";

constexpr int Huge = std::numeric_limits<int>::max();
constexpr int HugeNegative = std::numeric_limits<int>::min();

QRect CentredOnPrimary(int width, int height) {
    QRect bounds(0, 0, width, height);
    bounds.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    return bounds;
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void desktopHasTwoScreens();
    void storedBounds_data();
    void storedBounds();
    void tooSmallSizeGivesTheMinimum_data();
    void tooSmallSizeGivesTheMinimum();

private:
    void StartWith(int left, int top, int width, int height);

    std::unique_ptr<WorkingFolder> folder_;
    RecordingDesktop desktop_;
    std::unique_ptr<TForm1> form_;
};

void WindowPlacementTest::init() {
    folder_ = std::make_unique<WorkingFolder>();
}

void WindowPlacementTest::cleanup() {
    form_.reset();
    folder_.reset();
}

void WindowPlacementTest::StartWith(int left, int top, int width, int height) {
    QDir().mkpath(folder_->settingsFolder() + "/Bremwald");
    QFile file(folder_->settingsFolder() + "/Bremwald/Orvane.conf");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QString("[SETUP]\nFORM_HEIGHT=%1\nFORM_WIDTH=%2\nFORM_LEFT=%3\nFORM_TOP=%4\n")
                   .arg(height)
                   .arg(width)
                   .arg(left)
                   .arg(top)
                   .toLatin1());
    file.close();
    form_ = std::make_unique<TForm1>(&desktop_);
    form_->blinkTimer()->stop();
}

// The cases below mean nothing on another desktop.
void WindowPlacementTest::desktopHasTwoScreens() {
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
}

void WindowPlacementTest::storedBounds_data() {
    // Four integers rather than a QRect: a QRect cannot hold the largest sizes.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("shown");
    QTest::newRow("off every screen") << 5000 << 3000 << 344 << 266 << CentredOnPrimary(344, 266);
    QTest::newRow("on the primary screen") << 100 << 100 << 344 << 266 << QRect(100, 100, 344, 266);
    QTest::newRow("on the second screen") << 1200 << 300 << 344 << 266 << QRect(1200, 300, 344, 266);
    QTest::newRow("across both screens") << 900 << 300 << 344 << 266 << QRect(900, 300, 344, 266);
    QTest::newRow("in the gap above the second screen") << 1100 << 50 << 344 << 266 << CentredOnPrimary(344, 266);
    QTest::newRow("48 pixels of caption on the right") << 1776 << 300 << 344 << 266 << QRect(1776, 300, 344, 266);
    QTest::newRow("47 pixels of caption on the right") << 1777 << 300 << 344 << 266 << CentredOnPrimary(344, 266);
    QTest::newRow("48 pixels of caption on the left") << -296 << 100 << 344 << 266 << QRect(-296, 100, 344, 266);
    QTest::newRow("47 pixels of caption on the left") << -297 << 100 << 344 << 266 << CentredOnPrimary(344, 266);
    QTest::newRow("one row of caption at the top") << 100 << -31 << 344 << 266 << QRect(100, -31, 344, 266);
    QTest::newRow("caption above the top") << 100 << -32 << 344 << 266 << CentredOnPrimary(344, 266);
    QTest::newRow("caption below the bottom") << 100 << 768 << 344 << 266 << CentredOnPrimary(344, 266);
    QTest::newRow("largest size") << 10 << 10 << Huge << Huge << QRect(10, 10, 1824, 800);
    QTest::newRow("largest size, never placed") << 0 << 0 << Huge << Huge << CentredOnPrimary(1824, 800);
    QTest::newRow("wider than the desktop") << 20 << 20 << 5000 << 500 << QRect(20, 20, 1824, 500);
    QTest::newRow("largest position") << Huge << Huge << 344 << 266 << CentredOnPrimary(344, 266);
    QTest::newRow("smallest position") << HugeNegative << HugeNegative << 344 << 266 << CentredOnPrimary(344, 266);
}

// The bounds hold when the window is shown, too: a window of the largest stored size used to
// ask for gigabytes of buffer and hang there.
void WindowPlacementTest::storedBounds() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRect, shown);
    StartWith(left, top, width, height);
    QCOMPARE(orvane::OuterBounds(*form_), shown);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(orvane::OuterBounds(*form_), shown);
    QVERIFY(desktop_.errors.empty());
}

void WindowPlacementTest::tooSmallSizeGivesTheMinimum_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1 by 1") << 1 << 1;
    QTest::newRow("0 by 0") << 0 << 0;
    QTest::newRow("smallest integers") << HugeNegative << HugeNegative;
}

void WindowPlacementTest::tooSmallSizeGivesTheMinimum() {
    QFETCH(int, width);
    QFETCH(int, height);
    StartWith(100, 100, width, height);
    QSize minimum = orvane::MinimumOuterSize(*form_);
    // The command display (32), the status bar (19) and the designed frame (27) fit in it.
    QVERIFY2(minimum.width() > 0 && minimum.height() >= 32 + 19 + 27,
             qPrintable(QString("%1x%2").arg(minimum.width()).arg(minimum.height())));
    QCOMPARE(orvane::OuterBounds(*form_), QRect(QPoint(100, 100), minimum));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(orvane::OuterBounds(*form_), QRect(QPoint(100, 100), minimum));
}

int main(int argc, char** argv) {
    orvane::test::PrepareWindowTestEnvironment();
    QTemporaryDir screens;
    QFile config(screens.filePath("screens.json"));
    if (!config.open(QIODevice::WriteOnly) || config.write(TwoScreens) < 0) qFatal("cannot write the screen layout");
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
    QApplication app(argc, argv);
    WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_placement_test.moc"
