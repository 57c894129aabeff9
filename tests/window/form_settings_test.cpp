// The main window with its settings: what a first start looks like, what one run leaves for the
// next, and how bad stored values and an unwritable store reach the error box.

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <memory>

#include "console/command_display.h"
#include "console/outer_bounds.h"
#include "console/status_bar.h"
#include "console/tform1.h"
#include "console/transcript_view.h"
#include "window_test_fixture.h"

using orvane::Bevel;
using orvane::TForm1;
using orvane::test::RecordingDesktop;
using orvane::test::WorkingFolder;

class FormSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartUsesTheDefaults();
    void oneRunLeavesItsStateForTheNext();
    void boundsStayTheSameFromRunToRun();
    void heldPairOfTwoCategoriesIsNotRestored();
    void unreadableValueEndsTheRestore();
    void unwritableStoreIsShownAndTheWindowStillCloses();
    void fifosInPlaceOfTheFilesDoNotHoldUpTheStart();

private:
    void Start();
    // Closing the window saves the settings; the window object then goes.
    void Stop() {
        form_->close();
        form_.reset();
    }
    void Run(const QString& line);
    QString SettingsFile() const { return folder_->settingsFolder() + "/Bremwald/Orvane.conf"; }
    void WriteSettings(const QByteArray& text) const;

    std::unique_ptr<WorkingFolder> folder_;
    RecordingDesktop desktop_;
    std::unique_ptr<TForm1> form_;
};

void FormSettingsTest::init() {
    desktop_ = RecordingDesktop();
    folder_ = std::make_unique<WorkingFolder>();
}

void FormSettingsTest::cleanup() {
    form_.reset();
    folder_.reset();
}

void FormSettingsTest::Start() {
    form_ = std::make_unique<TForm1>(&desktop_);
    form_->blinkTimer()->stop();
}

void FormSettingsTest::Run(const QString& line) {
    for (QChar c : line) QTest::keyClick(form_.get(), c.toLatin1());
    QTest::keyClick(form_.get(), Qt::Key_Return);
}

void FormSettingsTest::WriteSettings(const QByteArray& text) const {
    QDir().mkpath(folder_->settingsFolder() + "/Bremwald");
    QFile file(SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void FormSettingsTest::firstStartUsesTheDefaults() {
    Start();
    QCOMPARE(orvane::OuterBounds(*form_).size(), QSize(344, 266));
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(orvane::OuterBounds(*form_).center(), screen.center());
    QCOMPARE(form_->commandDisplay()->font().family(), "Verdana");
    QCOMPARE(form_->commandDisplay()->font().pointSize(), 10);
    QCOMPARE(form_->transcript()->font().pointSize(), 10);
    QCOMPARE(form_->commandDisplay()->textColor(), QColor(Qt::white));
    QCOMPARE(form_->transcript()->backgroundColor(), QColor(Qt::black));
    QCOMPARE(form_->statusPanels()->panelText(1), "TBD");
    QCOMPARE(form_->statusPanels()->panelBevel(3), Bevel::Raised);
    QVERIFY(!form_->console().engine().HoldMode());
    QVERIFY(desktop_.errors.empty());
}

void FormSettingsTest::oneRunLeavesItsStateForTheNext() {
    Start();
    Run("hold km m");
    orvane::SetOuterBounds(*form_, QRect(40, 60, 500, 300));
    orvane::ControlLook bold = form_->console().look(orvane::Control::output);
    bold.font.weight = orvane::FontDescription::Bold;
    bold.font.points = 14;
    form_->console().SetLook(orvane::Control::output, bold);
    QVERIFY(form_->transcript()->font().bold());
    Stop();

    QSettings stored(SettingsFile(), QSettings::IniFormat);
    QCOMPARE(stored.value("STATE/HOLD").toString(), "1");
    QCOMPARE(stored.value("STATE/UNIT1").toString(), "km");
    QCOMPARE(stored.value("SETUP/FORM_WIDTH").toString(), "500");
    QCOMPARE(stored.value("SETUP/OUT_FONT_SIZE").toString(), "14");
    QCOMPARE(stored.value("SETUP/COM_FONT_COLOR").toString(), "16777215");

    Start();
    QVERIFY(form_->console().engine().HoldMode());
    QCOMPARE(form_->statusPanels()->panelText(1), "km");
    QCOMPARE(form_->statusPanels()->panelText(3), "m");
    QCOMPARE(form_->statusPanels()->panelBevel(1), Bevel::Lowered);
    QCOMPARE(orvane::OuterBounds(*form_), QRect(40, 60, 500, 300));
    QCOMPARE(form_->transcript()->font().pointSize(), 14);
    QVERIFY2(!form_->transcript()->font().bold(), "the style is not kept");
    QCOMPARE(orvane::test::LinesOf(form_->console().transcript()).size(), 7u);  // the banner alone
    Run("3");
    QCOMPARE(orvane::test::LinesOf(form_->console().transcript()).at(7), "3.0000 km = 3000.0000 m");
}

// The window system's frame (here the offscreen platform's) must not creep into the stored size.
void FormSettingsTest::boundsStayTheSameFromRunToRun() {
    QRect first;
    for (int run = 0; run < 3; ++run) {
        Start();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        if (run == 0) first = orvane::OuterBounds(*form_);
        QCOMPARE(orvane::OuterBounds(*form_), first);
        Stop();
    }
    QSettings stored(SettingsFile(), QSettings::IniFormat);
    QCOMPARE(stored.value("SETUP/FORM_WIDTH").toString(), "344");
    QCOMPARE(stored.value("SETUP/FORM_HEIGHT").toString(), "266");
}

// Only a hand-edited file can hold such a pair; held, a bare 5 printed 5000.0000 kg.
void FormSettingsTest::heldPairOfTwoCategoriesIsNotRestored() {
    WriteSettings("[STATE]\nHOLD=1\nUNIT1=km\nUNIT2=kg\n");
    Start();
    QVERIFY(form_->console().engine().HoldMode());
    QCOMPARE(form_->statusPanels()->panelText(1), "TBD");
    QCOMPARE(form_->statusPanels()->panelText(3), "TBD");
    QCOMPARE(form_->statusPanels()->panelBevel(1), Bevel::Lowered);
    Run("5");
    const std::vector<std::string>& lines = orvane::test::LinesOf(form_->console().transcript());
    QCOMPARE(lines.size(), 9u);  // the banner, the answer and the closing empty line
    QCOMPARE(lines.at(7), "Hold unit is not defined.");
}

// A value QSettings gives back as a list is no text: the restore stops there, before the banner.
void FormSettingsTest::unreadableValueEndsTheRestore() {
    WriteSettings("[SETUP]\nFORM_HEIGHT=300\nCOM_FONT_NAME=a, b\nCOM_FONT_SIZE=20\n[STATE]\nHOLD=1\n");
    Start();
    QCOMPARE(desktop_.errors.size(), 1);
    QVERIFY2(desktop_.errors[0].contains("COM_FONT_NAME"), qPrintable(desktop_.errors[0]));
    QVERIFY(desktop_.errors[0].endsWith('.'));
    QCOMPARE(orvane::OuterBounds(*form_).height(), 300);
    QCOMPARE(form_->commandDisplay()->font().pointSize(), 10);
    QVERIFY(!form_->console().engine().HoldMode());
    QVERIFY(orvane::test::LinesOf(form_->console().transcript()).empty());
}

// The settings folder is a file: nothing can be written there.
void FormSettingsTest::unwritableStoreIsShownAndTheWindowStillCloses() {
    Start();
    QFile blocker(folder_->settingsFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Stop();
    QCOMPARE(desktop_.errors.size(), 1);
}

// FIFOs of the test's own named unit.dat and Orvane.conf: no writer ever comes.
void FormSettingsTest::fifosInPlaceOfTheFilesDoNotHoldUpTheStart() {
    folder_ = std::make_unique<WorkingFolder>(std::nullopt);
    QVERIFY(QDir().mkpath(folder_->settingsFolder() + "/Bremwald"));
    for (const QString& name : {folder_->filePath("unit.dat"), SettingsFile()})
        QCOMPARE(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    alarm(10);  // a window that waits for a writer is ended here
    Start();
    alarm(0);
    const std::vector<std::string>& lines = orvane::test::LinesOf(form_->console().transcript());
    QVERIFY(lines.size() > 3);
    QCOMPARE(lines[0], "unit.dat file open error.");
    QCOMPARE(lines[2], "Orvane ver 1.7a");
    QCOMPARE(form_->commandDisplay()->font().pointSize(), 10);
    QVERIFY(desktop_.errors.empty());
    Stop();
    QCOMPARE(desktop_.errors.size(), 1);  // the settings cannot be saved to a FIFO
    QVERIFY(QFileInfo(SettingsFile()).exists() && !QFileInfo(SettingsFile()).isFile());
}

ORVANE_WINDOW_TEST_MAIN(FormSettingsTest)
#include "form_settings_test.moc"
