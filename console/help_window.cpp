#include "console/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <vector>

#include "console/program_icon.h"

namespace orvane {
namespace {

constexpr QSize InitialSize{720, 520};
constexpr int ContentsWidth = 220;
constexpr int AnchorRole = Qt::UserRole;

// The document is shown on its own: nothing it names, an image or a style sheet, is fetched
// from disk or anywhere else (a name could be a FIFO that never answers, or a private file).
class SelfContainedDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

}  // namespace

QString HeadingAnchor(const QString& heading) {
    QString anchor;
    for (QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor += c;
        else if (c.isSpace())
            anchor += QLatin1Char('-');
    }
    return anchor;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Orvane Help"));
    setWindowIcon(ProgramIcon());
    resize(InitialSize);
    createWidgets();
}

void HelpWindow::createWidgets() {
    search_ = new QLineEdit;
    search_->setPlaceholderText(tr("Search"));
    search_->setClearButtonEnabled(true);
    searchNote_ = new QLabel;
    connect(search_, &QLineEdit::returnPressed, this, [this] { findNext(search_->text()); });
    connect(search_, &QLineEdit::textEdited, searchNote_, &QLabel::clear);

    contents_ = new QTreeWidget;
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(true);
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { showSection(item->data(0, AnchorRole).toString()); });
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showSection(item->data(0, AnchorRole).toString()); });

    browser_ = new QTextBrowser;
    browser_->setDocument(new SelfContainedDocument(browser_));
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(browser_, &QTextBrowser::cursorPositionChanged, this, &HelpWindow::selectContentsEntry);

    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ContentsWidth, InitialSize.width() - ContentsWidth});

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(searchNote_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(splitter, 1);
}

void HelpWindow::setMarkdown(const QString& markdown) {
    if (markdown == markdown_ && !sectionBlocks_.isEmpty()) return;
    markdown_ = markdown;
    browser_->setMarkdown(markdown);
    buildContents();
    browser_->moveCursor(QTextCursor::Start);
}

// One entry per heading, nested by heading level.
void HelpWindow::buildContents() {
    contents_->clear();
    sectionBlocks_.clear();
    std::vector<std::pair<int, QTreeWidgetItem*>> open;  // heading level and entry of the enclosing sections
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
        int level = block.blockFormat().headingLevel();
        if (level == 0) continue;
        QString anchor = HeadingAnchor(block.text());
        for (int n = 1; sectionBlocks_.contains(anchor); ++n)
            anchor = HeadingAnchor(block.text()) + '-' + QString::number(n);
        sectionBlocks_.insert(anchor, block.blockNumber());

        while (!open.empty() && open.back().first >= level) open.pop_back();
        auto* item = open.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(open.back().second);
        item->setText(0, block.text());
        item->setData(0, AnchorRole, anchor);
        open.emplace_back(level, item);
    }
    contents_->expandAll();
}

bool HelpWindow::showSection(const QString& anchor) {
    auto found = sectionBlocks_.constFind(anchor);
    if (found == sectionBlocks_.constEnd()) return false;
    QTextBlock block = browser_->document()->findBlockByNumber(*found);
    QTextCursor cursor(block);
    browser_->setTextCursor(cursor);
    // The heading at the top of the view, not merely somewhere in it.
    QRectF place = browser_->document()->documentLayout()->blockBoundingRect(block);
    browser_->verticalScrollBar()->setValue(int(place.top()));
    return true;
}

QString HelpWindow::currentSection() const {
    int cursorBlock = browser_->textCursor().blockNumber();
    QString current;
    int best = -1;
    for (auto it = sectionBlocks_.constBegin(); it != sectionBlocks_.constEnd(); ++it) {
        if (it.value() <= cursorBlock && it.value() > best) {
            best = it.value();
            current = it.key();
        }
    }
    return current;
}

bool HelpWindow::findNext(const QString& text) {
    searchNote_->clear();
    if (text.isEmpty()) return false;
    if (browser_->find(text)) return true;
    QTextCursor previous = browser_->textCursor();
    browser_->moveCursor(QTextCursor::Start);
    if (browser_->find(text)) return true;
    browser_->setTextCursor(previous);
    searchNote_->setText(tr("Not found"));
    return false;
}

void HelpWindow::followLink(const QUrl& link) {
    // Only links within the document are followed.
    if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment()) showSection(link.fragment());
}

// The entry of the section being read stays selected in the table of contents.
void HelpWindow::selectContentsEntry() {
    QString section = currentSection();
    QTreeWidgetItemIterator it(contents_);
    for (; *it; ++it) {
        if ((*it)->data(0, AnchorRole).toString() == section) {
            QSignalBlocker quiet(contents_);
            contents_->setCurrentItem(*it);
            return;
        }
    }
}

}  // namespace orvane
