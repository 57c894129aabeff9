// Shows an arbitrary help document in the help window and checks what must hold whatever the
// document holds (a help file is read from the working folder, so anyone may write one):
//
// - it is read, built and laid out to its end without a crash (the time limit of the fuzz run
//   catches a hang);
// - the text holds no image and no table or other frame of its own: nothing the document names
//   is loaded, and its layout cannot nest;
// - every heading is in the contents once, under an anchor of its own, and each anchor leads
//   to its heading;
// - the text is no longer than the document and a few characters per block (a long paragraph
//   counting as several).
//
// The window is the real one, on Qt's offscreen platform.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMessageLogContext>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTreeWidget>
#include <cstdint>

#include "console/help_document_builder.h"
#include "console/help_window.h"
#include "tests/fuzz/fuzz_check.h"
#include "window/help_markdown.h"

namespace {

orvane::HelpWindow* window = nullptr;

void CheckNothingNested(const QTextDocument& document) {
    ORVANE_FUZZ_CHECK(document.rootFrame()->childFrames().isEmpty(), "the text has a table or a frame");
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            ORVANE_FUZZ_CHECK(!it.fragment().charFormat().isImageFormat(), "the text has an image");
}

void CheckContents(orvane::HelpWindow& help) {
    QSet<QString> anchors;
    int headings = 0;
    for (QTreeWidgetItemIterator it(help.contents()); *it; ++it) {
        ++headings;
        QString anchor = (*it)->data(0, Qt::UserRole).toString();
        ORVANE_FUZZ_CHECK(!anchors.contains(anchor), "the anchor " << anchor.toStdString() << " is there twice");
        anchors.insert(anchor);
        ORVANE_FUZZ_CHECK(help.showSection(anchor) && help.currentSection() == anchor,
                          "the anchor " << anchor.toStdString() << " does not lead to its heading");
    }
    int headingBlocks = 0;
    for (QTextBlock block = help.browser()->document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0) ++headingBlocks;
    ORVANE_FUZZ_CHECK(headings == headingBlocks, headings << " entries for " << headingBlocks << " headings");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    // Both live until the process ends: taken down at exit, Qt's devices outlive the
    // application they belong to.
    new QApplication(qtArgc, qtArgv);
    window = new orvane::HelpWindow;
    window->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    orvane::HelpWindow& help = *window;
    help.setMarkdown(QString::fromUtf8(bytes));
    while (help.isLoading()) QCoreApplication::processEvents();
    QTextDocument& document = *help.browser()->document();
    document.documentLayout()->documentSize();  // laid out to the end
    help.browser()->verticalScrollBar()->setValue(help.browser()->verticalScrollBar()->maximum());

    CheckNothingNested(document);
    CheckContents(help);
    // A paragraph longer than the builder's longest block goes on in further blocks: one more
    // separator for each.
    const std::size_t blocks =
        orvane::ParseHelpMarkdown(std::string_view(bytes.constData(), size)).size() + size / orvane::LongestHelpBlock;
    ORVANE_FUZZ_CHECK(std::size_t(document.characterCount()) <= size + 16 * blocks + 1,
                      document.characterCount() << " characters from " << size << " bytes in " << blocks << " blocks");
    return 0;
}
