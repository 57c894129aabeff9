// The menu bar and what its items do: saving, the font and colour dialogs with the font and
// colour they carry, Default, the version dialog and the help window.

#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "console/command_display.h"
#include "console/font_dialog.h"
#include "console/help_window.h"
#include "console/outer_bounds.h"
#include "console/tform1.h"
#include "console/transcript_view.h"
#include "console/tversion.h"
#include "font_dialog_steps.h"
#include "window_test_fixture.h"

using orvane::QtFontChoice;
using orvane::TForm1;
using orvane::test::RecordingDesktop;
using orvane::test::WorkingFolder;

namespace {

// Written in full-width letters, so a comparison with the half-width spelling would fail. The
// tests expect this exact family in the first font offer and again after a restart.
const QString Gothic = QString::fromUtf8("ＭＳ Ｐゴシック");

// "level name caption" for each entry of a menu and its submenus, depth first.
void ListEntries(const QList<QAction*>& actions, int level, QStringList& entries) {
    for (QAction* action : actions) {
        // A separator is listed as "-", so its place in the menu is checked like that of an item.
        QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
        // Name and caption go into one arg call, which fills both places at once; in chained calls
        // a percent sign in the name could be taken for a place marker.
        entries << QStringLiteral("%1 %2 %3").arg(level).arg(action->objectName(), caption);
        // A shortcut adds a line of its own. The expected list in menuStructure has no such line,
        // so giving an item a shortcut makes that test fail.
        if (!action->shortcut().isEmpty()) entries << "shortcut on " + action->objectName();
        if (action->menu()) ListEntries(action->menu()->actions(), level + 1, entries);
    }
}

// Counts the times a widget is shown.
class ShowCounter : public QObject {
public:
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a Show event and 0 for others. Returning false then lets the
        // event go on to the watched widget, which would otherwise miss it.
        shows += event->type() == QEvent::Show;
        return false;
    }
};

}  // namespace

// Drives a real main window through its menu items and checks the widgets, the console and the
// dialogs that result. The window gets a RecordingDesktop in place of the real one: a test sets
// the answers for fonts and colours beforehand, triggers an item, then reads what was offered. The
// init slot clears that recorder, but each test calls Start itself, so that it can first change
// things such as the application style. Trigger runs an item directly, while the access key tests
// go through the open menus. After each test or data row, cleanup destroys the window before its
// folder.
class MenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuStructure();
    void accessKeysRunItems_data();
    void accessKeysRunItems();
    void typingStaysWithTheCommandLine_data();
    void typingStaysWithTheCommandLine();
    void closeAndExit();
    void chosenLooksReachTheWidgets();
    void chosenFontSurvivesARestart();
    void defaultKeepsAPickedFamilyUpright_data();
    void defaultKeepsAPickedFamilyUpright();
    void versionDialogShownOnce();
    void helpWindow_data();
    void helpWindow();

private:
    void Start();
    void Restart();
    void Run(const QString& line);
    void Trigger(const QString& item);
    // Reads the console's own text, not what the display widget has painted.
    QString CommandLine() const { return QString::fromStdString(form_->console().commandLine().text()); }

    // The order matters: members are destroyed from the last to the first, so the form goes before
    // the desktop it points to and before the folder.
    std::unique_ptr<WorkingFolder> folder_;
    RecordingDesktop desktop_;
    std::unique_ptr<TForm1> form_;
};

void MenuTest::init() {
    // Assigning a fresh value drops the answers and records of the previous test or row while the
    // object keeps its address.
    desktop_ = RecordingDesktop();
}

void MenuTest::cleanup() {
    form_.reset();
    folder_.reset();
    // The style belongs to the application, so one set by typingStaysWithTheCommandLine would
    // otherwise carry over into the tests that follow.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
}

void MenuTest::Start() {
    // The folder has to exist before the form is built, since the form starts up in it.
    folder_ = std::make_unique<WorkingFolder>();
    form_ = std::make_unique<TForm1>(&desktop_);
    // Stopped before events are processed, so the timer cannot fire between a step and the check
    // after it.
    form_->blinkTimer()->stop();
}

// Ends the run as closing the window does, settings saved, and starts again in the same folder.
void MenuTest::Restart() {
    form_->close();
    // The new form is built before the assignment destroys the old one, so both exist for a
    // moment. What the new one reads must therefore have been written by close() and not by a
    // destructor.
    form_ = std::make_unique<TForm1>(&desktop_);
    form_->blinkTimer()->stop();
}

// The keys go to the form itself, wherever the focus is, and callers check the outcome directly
// after the call without waiting.
void MenuTest::Run(const QString& line) {
    QTest::keyClicks(form_.get(), line);
    QTest::keyClick(form_.get(), Qt::Key_Return);
}

void MenuTest::Trigger(const QString& item) {
    auto* action = form_->findChild<QAction*>(item);
    // A failed check here returns from this helper only. The test is marked as failed, but its
    // caller carries on with the next statement.
    QVERIFY2(action, qPrintable(item));
    action->trigger();
}

// The outer size counts the menu bar: the client area shares the designed height with it.
void MenuTest::menuStructure() {
    Start();
    QStringList entries;
    ListEntries(form_->menuBar()->actions(), 0, entries);
    QCOMPARE(entries, (QStringList{
                          "0 FILE1 &File",
                          "1 Save1 &Save",
                          "1 N1 -",
                          "1 Close1 &Close",
                          "1 exit1 &Exit",
                          "0 Setup1 &Setup",
                          "1 Font1 &Font",
                          "2 Command2 &Command",
                          "2 Output1 &Output",
                          "1 Backcolor1 &Back color",
                          "2 Command3 &Command",
                          "2 Output2 &Output",
                          "1 Default1 &Default",
                          "0 HELP1 &Help",
                          "1 Version1 &Version",
                          "1 N2 -",
                          "1 Help2 &Help",
                      }));
    // The sizes are read after the window is exposed, when the menu bar has been laid out and has
    // its final height.
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The outer size exceeds the 336 by 239 client area by 8 in width and 27 in height. Within the
    // client area the central widget gets what the bar leaves: with a bar 20 high it would start
    // at 20 and be 219 high.
    QCOMPARE(orvane::OuterBounds(*form_).size(), QSize(344, 266));
    QCOMPARE(form_->menuBar()->geometry().top(), 0);
    QCOMPARE(form_->centralWidget()->geometry(),
             QRect(0, form_->menuBar()->height(), 336, 239 - form_->menuBar()->height()));
}

void MenuTest::accessKeysRunItems_data() {
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<QString>("itemKeys");
    // These are labels, not values to compare: accessKeysRunItems picks its check by them. A label
    // that matches none of its conditions would skip the specific check without failing.
    QTest::addColumn<QString>("expected");
    QTest::newRow("Alt+H V") << int(Qt::Key_H) << "v"
                             << "version shown";
    QTest::newRow("Alt+S D") << int(Qt::Key_S) << "d"
                             << "default";
    QTest::newRow("Alt+S F C") << int(Qt::Key_S) << "fc"
                               << "font dialog";
    QTest::newRow("Alt+S B O") << int(Qt::Key_S) << "bo"
                               << "colour dialog";
    QTest::newRow("Alt+F S") << int(Qt::Key_F) << "s"
                             << "save dialog";
}

void MenuTest::accessKeysRunItems() {
    QFETCH(int, menuKey);
    QFETCH(QString, itemKeys);
    QFETCH(QString, expected);
    Start();
    desktop_.fontAnswer = [](const QtFontChoice&) { return QtFontChoice{QFont("DejaVu Sans", 20), 0}; };
    Trigger("Command2");  // a font that Default puts back
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));

    QTest::keyClick(form_.get(), Qt::Key(menuKey), Qt::AltModifier);
    for (QChar key : itemKeys) {
        // Looked up again for each key because a submenu becomes the active popup once it opens.
        // For "fc", F goes to the Setup menu and C to the Font submenu.
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY2(menu, "no menu is open");
        QTest::keyClick(menu, key.toLatin1());
    }
    QVERIFY(!QApplication::activePopupWidget());
    if (expected == "version shown") QVERIFY(form_->versionDialog()->isVisible());
    if (expected == "default") QCOMPARE(form_->commandDisplay()->font().family(), "Verdana");
    // The expected count is 2 because the Trigger call above has already made one offer; colours
    // and file names start from none.
    if (expected == "font dialog") QCOMPARE(desktop_.offeredFonts.size(), 2u);
    if (expected == "colour dialog") QCOMPARE(desktop_.offeredColors.size(), 1u);
    if (expected == "save dialog") QCOMPARE(desktop_.offeredNames.size(), 1u);
    QCOMPARE(CommandLine(), "_");  // none of the keys reached the command line
}

void MenuTest::typingStaysWithTheCommandLine_data() {
    QTest::addColumn<QString>("style");
    // Either "alt", for Alt pressed and released by itself, or "menu", for a menu opened and then
    // dismissed.
    QTest::addColumn<QString>("before");
    QTest::newRow("Alt alone") << "Fusion"
                               << "alt";
    QTest::newRow("Alt alone, a style that moves into the bar") << "Windows"
                                                                << "alt";
    QTest::newRow("a menu left with Escape") << "Fusion"
                                             << "menu";
    QTest::newRow("a menu left with Escape, Windows style") << "Windows"
                                                            << "menu";
}

// The letters that open menus with Alt are the command line's without it.
void MenuTest::typingStaysWithTheCommandLine() {
    QFETCH(QString, style);
    QFETCH(QString, before);
    // Set before Start, so the menu bar is created under the style being tested.
    QApplication::setStyle(QStyleFactory::create(style));
    Start();
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    if (before == "alt") {
        // Press and release with no other key between them is the gesture that some styles take as
        // a move into the menu bar.
        QTest::keyPress(form_.get(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(form_.get(), Qt::Key_Alt);
    } else {
        QTest::keyClick(form_.get(), Qt::Key_F, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        // Activation can return to the form a little after the popup closes, and the focus widget
        // read below depends on it, so this waits.
        QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    }
    // The letters go to whatever holds the focus, not straight to the form. If the menu bar had
    // kept it, "s" would open Setup and the command line would stay empty. The three letters are
    // the access keys of the three menus.
    QWidget* keys = QApplication::focusWidget();
    QVERIFY(keys);
    QTest::keyClicks(keys, "sfh");
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(CommandLine(), "sfh");
}

void MenuTest::closeAndExit() {
    Start();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    Trigger("Close1");
    // Close1 minimizes the window and does not end the program, so the window is restored before
    // exit1 is tried.
    QVERIFY(form_->isMinimized());
    form_->showNormal();
    Trigger("exit1");
    QVERIFY(form_->isVisible());  // the request is queued behind the running handler
    // Waiting runs the event loop, which is what lets the queued request be carried out.
    QTRY_VERIFY(!form_->isVisible());
}

// The fonts and colours accepted in the dialogs reach the widgets that the items are for; the
// window-text colour paints as the palette has it.
void MenuTest::chosenLooksReachTheWidgets() {
    Start();
    // Hands back the offer unchanged, as accepting the dialog without touching it would.
    desktop_.fontAnswer = [](const QtFontChoice& offered) { return offered; };
    Trigger("Command2");
    QCOMPARE(desktop_.offeredFonts.size(), 1u);
    QCOMPARE(desktop_.offeredFonts[0].font.family(), Gothic);
    QCOMPARE(form_->commandDisplay()->font().family(), Gothic);
    QCOMPARE(form_->commandDisplay()->font().pointSize(), desktop_.offeredFonts[0].font.pointSize());
    QCOMPARE(form_->commandDisplay()->textColor(), form_->palette().color(QPalette::WindowText));
    // The transcript was not the target of Command2 and keeps its font.
    QCOMPARE(form_->transcript()->font().family(), "Verdana");

    QFont bold("DejaVu Serif", 14);
    bold.setBold(true);
    // The colour number has red in its lowest byte, so 0x0000FF must arrive as red. The green used
    // further down has its bits in the middle byte and would look the same with red and blue
    // swapped, so this value is the one that proves the order.
    desktop_.fontAnswer = [bold](const QtFontChoice&) { return QtFontChoice{bold, 0x0000FF}; };
    Trigger("Output1");
    QCOMPARE(form_->transcript()->font(), bold);
    QCOMPARE(form_->transcript()->textColor(), QColor(Qt::red));

    desktop_.colorAnswer = 0x00FF00;
    Trigger("Command3");
    QCOMPARE(form_->commandDisplay()->backgroundColor(), QColor(0, 255, 0));
    Trigger("Default1");
    QCOMPARE(form_->commandDisplay()->font().family(), "Verdana");
    QCOMPARE(form_->commandDisplay()->backgroundColor(), QColor(Qt::black));
    // Default1 puts back the command display's font and background but leaves the transcript
    // alone, so the bold font chosen through Output1 is still there.
    QVERIFY(form_->transcript()->font().bold());
}

// The name is kept as chosen though no font of that name is installed; the style is not kept.
void MenuTest::chosenFontSurvivesARestart() {
    Start();
    QtFontChoice chosen = orvane::ToQtFontChoice(orvane::InitialFontChoice(96));
    // Italic is switched on so that its loss after the restart can be seen; an upright font would
    // pass that check either way.
    chosen.font.setItalic(true);
    desktop_.fontAnswer = [chosen](const QtFontChoice&) { return chosen; };
    Trigger("Output1");
    Restart();
    QCOMPARE(form_->transcript()->font().family(), Gothic);
    QCOMPARE(form_->transcript()->font().pointSize(), 9);
    QVERIFY(!form_->transcript()->font().italic());
    QCOMPARE(form_->transcript()->textColor(), form_->palette().color(QPalette::WindowText));
    // No font was chosen for the command display, and the choice made for the transcript must not
    // spread to it through the saved settings.
    QCOMPARE(form_->commandDisplay()->font().family(), "Verdana");
}

// A family picked in the real font dialog draws upright, and Default keeps it so. The dialog
// opens on the IPA Gothic that draws the dialogs' Japanese font in the program.
void MenuTest::defaultKeepsAPickedFamilyUpright_data() {
    QTest::addColumn<QString>("family");
    QTest::newRow("DejaVu Sans") << "DejaVu Sans";
    QTest::newRow("DejaVu Sans Mono") << "DejaVu Sans Mono";
}

void MenuTest::defaultKeepsAPickedFamilyUpright() {
    QFETCH(QString, family);
    Start();
    desktop_.fontAnswer = [](const QtFontChoice&) { return QtFontChoice{QFont("IPAPGothic", 9), 0}; };
    Trigger("Output1");
    // Runs a real FontDialog inside the answer. An empty result stands for a dialog that was
    // cancelled, so a window that does not appear or a failed click shows up as a wrong family
    // below. QVERIFY cannot be used here, as it returns without a value. The return type is
    // spelled out because the two returns have different types.
    desktop_.fontAnswer = [family](const QtFontChoice& offered) -> std::optional<QtFontChoice> {
        orvane::FontDialog dialog(offered);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog) || !orvane::test::ClickInChooser(dialog, family)) return {};
        return dialog.chosen();
    };
    Trigger("Command2");
    QCOMPARE(form_->commandDisplay()->font().family(), family);
    // QFontInfo describes the font that is really drawn, while QFont gives back the request. The
    // family checks therefore hold even where Verdana is not installed, and the style checks look
    // at the substitute.
    QCOMPARE(QFontInfo(form_->commandDisplay()->font()).style(), QFont::StyleNormal);
    Trigger("Default1");
    QFontInfo drawn(form_->commandDisplay()->font());
    QCOMPARE(form_->commandDisplay()->font().family(), "Verdana");
    QCOMPARE(drawn.style(), QFont::StyleNormal);
    QCOMPARE(drawn.weight(), int(QFont::Normal));
}

void MenuTest::versionDialogShownOnce() {
    Start();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    orvane::TVersion* version = form_->versionDialog();
    // The dialog object exists from the start but is hidden, which allows the counter to be
    // attached before the first show.
    QVERIFY(version && !version->isVisible());
    ShowCounter counter;
    version->installEventFilter(&counter);
    Trigger("Version1");
    // A second request while the dialog is open must not show it again, so the count stays at 1.
    Trigger("Version1");
    QVERIFY(version->isVisible());
    QCOMPARE(counter.shows, 1);
    QCOMPARE(form_->findChildren<orvane::TVersion*>().size(), 1);
    Run("10 km");  // the window goes on taking commands meanwhile
    // The transcript ends with an empty line after a command, so the result is the second line
    // from the end.
    QCOMPARE(orvane::test::LinesOf(form_->console().transcript()).rbegin()[1], "10.0000 km = 10000.0000 m");
    QTest::mouseClick(version->BitBtn1, Qt::LeftButton);
    QVERIFY(!version->isVisible());
    Trigger("Version1");
    QVERIFY(version->isVisible());
    // The button hides the dialog without destroying it, so the same object, with its counter
    // still attached, is shown a second time.
    QCOMPARE(counter.shows, 2);
}

void MenuTest::helpWindow_data() {
    QTest::addColumn<QString>("folder");  // which of the three holds Orvane.hlp, empty for none
    QTest::newRow("working folder") << "work";
    QTest::newRow("beside the program") << "program";
    QTest::newRow("data folder") << "data";
    QTest::newRow("none") << "";
}

// "help" and Help > Help show the one help window, without waiting; a missing file is an error
// box naming it, and the command still ends as usual.
void MenuTest::helpWindow() {
    QFETCH(QString, folder);
    Start();
    QTemporaryDir root;
    std::vector<std::filesystem::path> folders;
    // All three folders are created for every row, so the "none" row tests a missing file and not
    // a missing folder.
    for (QString name : {"work", "program", "data"}) {
        QVERIFY(QDir(root.path()).mkpath(name));
        folders.emplace_back(root.filePath(name).toStdString());
    }
    if (!folder.isEmpty()) {
        // The file is closed, and its text written out, when this block ends, before the help
        // command looks for it.
        QFile file(root.filePath(folder + "/Orvane.hlp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# Orvane Help\n\n## Hold mode\n\nText.\n");
    }
    form_->console().setHelpFolders(folders);
    Run("help");
    QCOMPARE(CommandLine(), "_");
    QCOMPARE(orvane::test::LinesOf(form_->console().transcript()).back(), "");
    if (folder.isEmpty()) {
        // With no file found, no window may be left behind, and the checks below would use a null
        // pointer, hence the early return.
        QVERIFY(!form_->helpWindow());
        QCOMPARE(desktop_.errors.size(), 1);
        QVERIFY(desktop_.errors[0].contains("Orvane.hlp"));
        return;
    }
    orvane::HelpWindow* help = form_->helpWindow();
    QVERIFY(help && help->isVisible());
    // The first-level heading becomes the top entry of the contents tree and the second-level
    // heading its child.
    QCOMPARE(help->contents()->topLevelItem(0)->child(0)->text(0), "Hold mode");
    help->close();
    Trigger("Help2");
    // Closing must hide the window and not delete it: the item has to bring back the same object,
    // and a count of 1 rules out a second one beside it.
    QCOMPARE(form_->helpWindow(), help);
    QVERIFY(help->isVisible());
    QCOMPARE(form_->findChildren<orvane::HelpWindow*>().size(), 1);
    QVERIFY(desktop_.errors.empty());
}

ORVANE_WINDOW_TEST_MAIN(MenuTest)
#include "menu_test.moc"
