// The help layer: where the help file is found, and the help window's contents, links, Back,
// search and keys, with the documents a hostile help file could be.

#include <sys/stat.h>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "console/help_window.h"
#include "window/help_file.h"
#include "window/help_markdown.h"
#include "window_test_fixture.h"

using orvane::HelpWindow;

namespace {

const QString Doc = QStringLiteral(
    "# Guide\n\nSee [hold](#hold-mode) and [the table](#the-unit-table-unitdat).\n"
    "Elsewhere: [a page](https://example.org/) and [a file](/etc/hostname).\n\n"
    "## Converting\n\nType a value and two units.\n\n"
    "### Base units\n\nThe factor 1 marks them.\n\n"
    "## Hold mode\n\nA held pair converts bare values.\n\n"
    "## The unit table: unit.dat\n\nTriples of words.\n\n"
    "## Converting\n\nA second section of the same name converts nothing.\n");

void WriteFile(const QString& path, const QByteArray& bytes = "# Help\n") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Clicks the first place in the text where `text` stands.
void ClickText(QTextBrowser* browser, const QString& text) {
    QTextCursor found = browser->document()->find(text);
    QVERIFY2(!found.isNull(), qPrintable(text));
    found.setPosition(found.selectionStart() + 1);
    QPoint place = browser->cursorRect(found).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, place);
}

// Shows a document and waits until it is built.
void Show(HelpWindow& help, const QString& markdown, const QString& folder = {}) {
    help.setMarkdown(markdown, folder);
    QTRY_VERIFY_WITH_TIMEOUT(!help.isLoading(), 60000);
}

// The window as a person meets it: on screen, with a document.
void Open(HelpWindow& help, const QString& markdown, const QString& folder = {}) {
    Show(help, markdown, folder);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
}

QStringList Titles(const QTreeWidget* tree) {
    QStringList titles;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
        titles << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
    }
    return titles;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void contentsFollowTheHeadings();
    void linksWithinTheDocument();
    void otherLinksAreNotFollowed();
    void untrustedDocument();
    void manyEqualHeadings();
    void largeDocumentLoadsInSlices();
    void search();
    void backAfterLinks();
    void unitListLink();
    void escapeCloses();
    void reopensAtTheTop();
    void shippedHelpLinksResolve();
};

void HelpWindowTest::contentsFollowTheHeadings() {
    HelpWindow help;
    Show(help, Doc);
    QCOMPARE(Titles(help.contents()), (QStringList{"Guide", "  Converting", "    Base units", "  Hold mode",
                                                   "  The unit table: unit.dat", "  Converting"}));
    // An entry of the contents goes to its own section, also where two headings read alike.
    QTreeWidgetItem* second = help.contents()->topLevelItem(0)->child(3);
    QTest::mouseClick(help.contents()->viewport(), Qt::LeftButton, {},
                      help.contents()->visualItemRect(second).center());
    QCOMPARE(help.browser()->textCursor().block().text(), "Converting");
    QCOMPARE(help.currentSection(), "converting-1");
}

void HelpWindowTest::linksWithinTheDocument() {
    HelpWindow help;
    Open(help, Doc);
    ClickText(help.browser(), "the table");
    QCOMPARE(help.currentSection(), "the-unit-table-unitdat");
    QCOMPARE(help.contents()->currentItem()->text(0), "The unit table: unit.dat");
    help.showSection("guide");
    ClickText(help.browser(), "hold");
    QCOMPARE(help.currentSection(), "hold-mode");
    QVERIFY(!help.showSection("no-such-section"));
}

// Nothing outside the document is opened: the window shows the same text in the same place.
void HelpWindowTest::otherLinksAreNotFollowed() {
    HelpWindow help;
    Open(help, Doc);
    for (QString link : {"a page", "a file"}) {
        ClickText(help.browser(), link);
        QCOMPARE(help.currentSection(), "guide");
        QVERIFY(help.browser()->source().isEmpty());
        QVERIFY(help.browser()->toPlainText().startsWith("Guide"));
    }
}

// The attacks of a hostile help file: what the document names is never opened, and markup
// does not nest. An image is its description, also where its name is a FIFO that would block
// whoever opened it; raw HTML is shown as the text it is.
void HelpWindowTest::untrustedDocument() {
    QTemporaryDir folder;
    QCOMPARE(mkfifo(QFile::encodeName(folder.filePath("p.png")).constData(), 0600), 0);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(folder.filePath("picture.png")));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const QString nested =
        QString("<table><tr><td>").repeated(30) + "cell" + QString("</td></tr></table>").repeated(30);
    HelpWindow help;
    Open(help, "# Guide\n\n![a fifo](p.png) ![a picture](" +
                   QUrl::fromLocalFile(folder.filePath("picture.png")).toString() + ")\n\n" + nested +
                   "\n\n<b>bold?</b> <img src=\"p.png\">\n");
    help.browser()->viewport()->repaint();
    QVERIFY(QDir::setCurrent(previous));

    QTextDocument* document = help.browser()->document();
    QVERIFY(document->rootFrame()->childFrames().isEmpty());  // no table
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) QVERIFY(!it.fragment().charFormat().isImageFormat());
    const QString text = help.browser()->toPlainText();
    QVERIFY2(text.contains("a fifo a picture"), qPrintable(text));
    QVERIFY(text.contains(nested));
    QVERIFY(text.contains("<b>bold?</b> <img src=\"p.png\">"));
}

// Twenty thousand headings of one name get anchors of their own, each leading to its heading;
// a heading that reads like a numbered twin does not take its anchor.
void HelpWindowTest::manyEqualHeadings() {
    QString markdown = "## Converting 1\n\n";
    for (int i = 0; i < 20000; ++i) markdown += "## Converting\n\ntext\n\n";
    HelpWindow help;
    Show(help, markdown);
    QCOMPARE(help.contents()->topLevelItemCount(), 20001);
    QCOMPARE(help.contents()->topLevelItem(0)->data(0, Qt::UserRole).toString(), "converting-1");
    QCOMPARE(help.contents()->topLevelItem(1)->data(0, Qt::UserRole).toString(), "converting");
    QCOMPARE(help.contents()->topLevelItem(2)->data(0, Qt::UserRole).toString(), "converting-2");
    QCOMPARE(help.contents()->topLevelItem(20000)->data(0, Qt::UserRole).toString(), "converting-20000");
    QVERIFY(help.showSection("converting-12345"));
    QCOMPARE(help.browser()->textCursor().blockNumber(),
             2 * 12345 - 1);  // after "Converting 1", a heading and a paragraph each
}

// A document of the largest size shown is built a slice at a time: the window goes on
// answering (a timer fires) before it is complete, and shows its beginning meanwhile.
void HelpWindowTest::largeDocumentLoadsInSlices() {
    QString markdown;
    for (int i = 0; markdown.size() < int(orvane::HelpFileMaxBytes) - 200; ++i)
        markdown +=
            QString("## Section %1\n\n| a | b |\n|---|---|\n| %1 | text of a row |\n\nSome *prose* here.\n\n").arg(i);
    HelpWindow help;
    Open(help, Doc);
    bool answered = false;
    QTimer::singleShot(0, &help, [&] { answered = true; });
    QSignalSpy loaded(&help, &HelpWindow::loaded);
    help.setMarkdown(markdown);
    QVERIFY(help.isLoading());
    QTRY_VERIFY(answered);
    QVERIFY(help.browser()->toPlainText().startsWith("Section 0"));
    QVERIFY(loaded.isEmpty());
    QVERIFY(loaded.wait(120000));
    QVERIFY(help.browser()->toPlainText().endsWith("Some prose here."));
    QVERIFY(help.showSection("section-2000"));
}

// Each letter typed searches from where the match so far begins; Enter finds the next match,
// Shift+Enter the previous, both starting over at the end.
void HelpWindowTest::search() {
    HelpWindow help;
    Open(help, Doc);
    QTest::keyClicks(help.searchField(), "conv");
    QCOMPARE(help.currentSection(), "converting");  // the heading
    QTest::keyClicks(help.searchField(), "erts");
    QCOMPARE(help.currentSection(), "hold-mode");
    QCOMPARE(help.browser()->textCursor().selectedText(), "converts");
    QTest::keyClick(help.searchField(), Qt::Key_Return);
    QCOMPARE(help.currentSection(), "converting-1");
    QTest::keyClick(help.searchField(), Qt::Key_Return);
    QCOMPARE(help.currentSection(), "hold-mode");
    QTest::keyClick(help.searchField(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(help.currentSection(), "converting-1");
    QTest::keyClick(help.searchField(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(help.currentSection(), "hold-mode");
    QCOMPARE(help.browser()->textCursor().selectedText(), "converts");
    QVERIFY(help.searchNote()->text().isEmpty());

    QTest::keyClicks(help.searchField(), "x");
    QCOMPARE(help.currentSection(), "hold-mode");  // stays where it was
    QCOMPARE(help.searchNote()->text(), "Not found");
    QTest::keyClick(help.searchField(), Qt::Key_Backspace);
    QVERIFY(help.searchNote()->text().isEmpty());
    QCOMPARE(help.browser()->textCursor().selectedText(), "converts");
}

// Back returns to where each link or contents entry was followed from, the latest first.
void HelpWindowTest::backAfterLinks() {
    HelpWindow help;
    Open(help, Doc);
    QVERIFY(!help.backButton()->isEnabled());
    ClickText(help.browser(), "the table");
    QCOMPARE(help.currentSection(), "the-unit-table-unitdat");
    QTreeWidgetItem* hold = help.contents()->topLevelItem(0)->child(1);
    QTest::mouseClick(help.contents()->viewport(), Qt::LeftButton, {}, help.contents()->visualItemRect(hold).center());
    QCOMPARE(help.currentSection(), "hold-mode");
    QVERIFY(help.backButton()->isEnabled());
    QTest::keyClick(&help, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(help.currentSection(), "the-unit-table-unitdat");
    QTest::mouseClick(help.backButton(), Qt::LeftButton);
    QCOMPARE(help.currentSection(), "guide");
    QCOMPARE(help.browser()->verticalScrollBar()->value(), 0);
    QVERIFY(!help.backButton()->isEnabled());
    QVERIFY(!help.back());
}

// The list of units beside the help opens in the same window; Back returns to the help where
// the link was. Without the list the window says so and stays.
void HelpWindowTest::unitListLink() {
    QTemporaryDir folder;
    WriteFile(folder.filePath("units.md"), "# Units\n\n## Length\n\nm, km\n");
    const QString doc = "# Guide\n\nSee [the list of units](units.md) or [lengths](units.md#length).\n";
    HelpWindow help;
    Open(help, doc, folder.path());
    ClickText(help.browser(), "the list of units");
    QTRY_COMPARE(help.companionShown(), "units.md");
    QTRY_VERIFY(!help.isLoading());
    QCOMPARE(Titles(help.contents()), (QStringList{"Units", "  Length"}));
    QCOMPARE(help.windowTitle(), "Orvane Help: units.md");
    QTest::keyClick(&help, Qt::Key_Left, Qt::AltModifier);
    QTRY_VERIFY(help.companionShown().isEmpty() && !help.isLoading());
    QCOMPARE(Titles(help.contents()), QStringList{"Guide"});

    ClickText(help.browser(), "lengths");
    QTRY_VERIFY(help.companionShown() == "units.md" && !help.isLoading());
    QCOMPARE(help.currentSection(), "length");

    // Asked for help again: the help itself, from the top.
    help.setMarkdown(doc, folder.path());
    help.showFromTop();
    QTRY_VERIFY(help.companionShown().isEmpty() && !help.isLoading());
    QCOMPARE(help.browser()->textCursor().position(), 0);
    QVERIFY(!help.backButton()->isEnabled());

    QVERIFY(QFile::remove(folder.filePath("units.md")));
    ClickText(help.browser(), "the list of units");
    QVERIFY(help.searchNote()->text().contains("units.md"));
    QVERIFY(help.companionShown().isEmpty());
    QVERIFY(!help.backButton()->isEnabled());
}

// Escape closes the window, from the text and from the search field alike.
void HelpWindowTest::escapeCloses() {
    HelpWindow help;
    for (QWidget* focus : std::initializer_list<QWidget*>{help.browser(), help.searchField()}) {
        Open(help, Doc);
        help.activateWindow();
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_VERIFY(!help.isVisible());
    }
}

// Reopened, the window shows the top of the document, whatever was read before.
void HelpWindowTest::reopensAtTheTop() {
    HelpWindow help;
    Open(help, QString::fromStdString(orvane::ReadHelpFile(ORVANE_SHIPPED_HELP)));
    QVERIFY(help.showSection("menus"));
    QVERIFY(help.browser()->verticalScrollBar()->value() > 0);
    help.close();
    help.setMarkdown(QString::fromStdString(orvane::ReadHelpFile(ORVANE_SHIPPED_HELP)));
    help.showFromTop();
    help.show();
    QCOMPARE(help.browser()->verticalScrollBar()->value(), 0);
    QCOMPARE(help.currentSection(), "orvane-help");
}

// Every link of the help we ship leads to a section of it.
void HelpWindowTest::shippedHelpLinksResolve() {
    HelpWindow help;
    Show(help, QString::fromStdString(orvane::ReadHelpFile(ORVANE_SHIPPED_HELP)));
    QVERIFY(help.contents()->topLevelItemCount() > 0);
    int links = 0;
    for (QTextBlock block = help.browser()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QString href = it.fragment().charFormat().anchorHref();
            if (href.isEmpty()) continue;
            ++links;
            if (href.startsWith(QString::fromUtf8(orvane::UnitListDocument))) continue;
            QVERIFY2(href.startsWith('#') && help.showSection(href.mid(1)), qPrintable(href));
        }
    }
    QVERIFY(links > 0);
}

ORVANE_WINDOW_TEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
