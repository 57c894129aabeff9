// The help layer: where the help file is found, and the help window's contents, links and search.

#include <sys/stat.h>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include "console/help_file.h"
#include "console/help_window.h"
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
    void findsTheFile_data();
    void findsTheFile();
    void contentsFollowTheHeadings();
    void linksWithinTheDocument();
    void otherLinksAreNotFollowed();
    void namedFilesAreNotRead();
    void search();
    void shippedHelpLinksResolve();
};

void HelpWindowTest::findsTheFile_data() {
    QTest::addColumn<QStringList>("files");  // folder/kind for each thing called Orvane.hlp
    QTest::addColumn<QString>("expected");   // the folder whose file is found, empty for none
    QTest::newRow("working folder") << QStringList{"work/file", "program/file", "data/file"} << "work";
    QTest::newRow("beside the program") << QStringList{"program/file", "data/file"} << "program";
    QTest::newRow("installed data folder") << QStringList{"data/file"} << "data";
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("a folder of that name") << QStringList{"work/folder", "data/file"} << "data";
    QTest::newRow("a FIFO of that name") << QStringList{"work/fifo", "program/file"} << "program";
    QTest::newRow("a link to a file") << QStringList{"work/link"} << "work";
    QTest::newRow("a dangling link") << QStringList{"work/dangling", "data/file"} << "data";
}

void HelpWindowTest::findsTheFile() {
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QStringList folders;
    for (QString folder : {"work", "program", "data"}) {
        QVERIFY(QDir(root.path()).mkpath(folder));
        folders << root.filePath(folder);
    }
    WriteFile(root.filePath("elsewhere.md"));
    for (const QString& entry : files) {
        QString path = root.filePath(entry.section('/', 0, 0) + "/Orvane.hlp");
        QString kind = entry.section('/', 1);
        if (kind == "file") WriteFile(path);
        if (kind == "folder") QVERIFY(QDir().mkdir(path));
        if (kind == "fifo") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "link") QVERIFY(QFile::link(root.filePath("elsewhere.md"), path));
        if (kind == "dangling") QVERIFY(QFile::link(root.filePath("missing.md"), path));
    }
    std::optional<QString> found = orvane::FindHelpFile("Orvane.hlp", folders);
    if (expected.isEmpty()) {
        QVERIFY(!found);
    } else {
        QVERIFY(found);
        QCOMPARE(QFileInfo(*found).dir().dirName(), expected);
        QCOMPARE(orvane::ReadHelpFile(*found), "# Help\n");
    }
}

void HelpWindowTest::contentsFollowTheHeadings() {
    HelpWindow help;
    help.setMarkdown(Doc);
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
    help.setMarkdown(Doc);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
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
    help.setMarkdown(Doc);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    for (QString link : {"a page", "a file"}) {
        ClickText(help.browser(), link);
        QCOMPARE(help.currentSection(), "guide");
        QVERIFY(help.browser()->source().isEmpty());
        QVERIFY(help.browser()->toPlainText().startsWith("Guide"));
    }
}

// An image that the document names is not read, though the file is there.
void HelpWindowTest::namedFilesAreNotRead() {
    QTemporaryDir folder;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(folder.filePath("picture.png")));
    const QUrl url = QUrl::fromLocalFile(folder.filePath("picture.png"));
    HelpWindow help;
    help.setMarkdown("# Guide\n\n![a picture](" + url.toString() + ")\n");
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    help.browser()->viewport()->repaint();
    QVERIFY(!help.browser()->document()->resource(QTextDocument::ImageResource, url).isValid());
}

// Enter in the field finds the next match, starting over at the end.
void HelpWindowTest::search() {
    HelpWindow help;
    help.setMarkdown(Doc);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTest::keyClicks(help.searchField(), "converts");
    QTest::keyClick(help.searchField(), Qt::Key_Return);
    QCOMPARE(help.currentSection(), "hold-mode");
    QTest::keyClick(help.searchField(), Qt::Key_Return);
    QCOMPARE(help.currentSection(), "converting-1");
    QTest::keyClick(help.searchField(), Qt::Key_Return);
    QCOMPARE(help.currentSection(), "hold-mode");
    QCOMPARE(help.browser()->textCursor().selectedText(), "converts");
    QVERIFY(help.searchNote()->text().isEmpty());

    help.searchField()->clear();
    QTest::keyClicks(help.searchField(), "kilogram");
    QTest::keyClick(help.searchField(), Qt::Key_Return);
    QCOMPARE(help.currentSection(), "hold-mode");  // stays where it was
    QVERIFY(!help.searchNote()->text().isEmpty());
}

// Every link of the help we ship leads to a section of it.
void HelpWindowTest::shippedHelpLinksResolve() {
    HelpWindow help;
    help.setMarkdown(orvane::ReadHelpFile(ORVANE_SHIPPED_HELP));
    QVERIFY(help.contents()->topLevelItemCount() > 0);
    int links = 0;
    for (QTextBlock block = help.browser()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QString href = it.fragment().charFormat().anchorHref();
            if (href.isEmpty()) continue;
            ++links;
            QVERIFY2(href.startsWith('#') && help.showSection(href.mid(1)), qPrintable(href));
        }
    }
    QVERIFY(links > 0);
}

ORVANE_WINDOW_TEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
