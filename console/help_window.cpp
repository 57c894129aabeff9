#include "console/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "console/program_icon.h"
#include "console/text_bytes.h"
#include "window/help_file.h"
#include "window/window_texts.h"

namespace orvane {
namespace {

constexpr QSize InitialSize{720, 520};

std::filesystem::path PathOf(const QString& file) {
    return std::filesystem::path(file.toStdU16String());
}
constexpr int ContentsWidth = 220;
constexpr int AnchorRole = Qt::UserRole;
// How long building a document may hold up the window at a time.
constexpr std::chrono::milliseconds SliceBudget{25};

// The document is shown on its own: nothing it names, an image or a style sheet, is fetched
// from disk or anywhere else (a name could be a FIFO that never answers, or a private file).
// The document's blocks hold no images either; this is the second lock on the same door.
class SelfContainedDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Orvane Help"));
    setWindowIcon(ProgramIcon());
    resize(InitialSize);
    createWidgets();
    createShortcuts();
    buildTimer_.setSingleShot(true);
    buildTimer_.setInterval(0);
    connect(&buildTimer_, &QTimer::timeout, this, &HelpWindow::buildSlice);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::createWidgets() {
    backButton_ = new QToolButton;
    backButton_->setText(tr("Back"));
    backButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    backButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    backButton_->setToolTip(tr("Back (Alt+Left)"));
    backButton_->setEnabled(false);
    connect(backButton_, &QToolButton::clicked, this, &HelpWindow::back);

    search_ = new QLineEdit;
    search_->setPlaceholderText(tr("Search (Enter: next, Shift+Enter: previous)"));
    search_->setClearButtonEnabled(true);
    search_->installEventFilter(this);
    searchNote_ = new QLabel;
    connect(search_, &QLineEdit::textEdited, this, &HelpWindow::searchAsTyped);

    contents_ = new QTreeWidget;
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(true);
    auto goToEntry = [this](QTreeWidgetItem* item) {
        rememberPlace();
        showSection(item->data(0, AnchorRole).toString());
    };
    connect(contents_, &QTreeWidget::itemActivated, this, goToEntry);
    connect(contents_, &QTreeWidget::itemClicked, this, goToEntry);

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

    auto* topRow = new QHBoxLayout;
    topRow->addWidget(backButton_);
    topRow->addWidget(search_, 1);
    topRow->addWidget(searchNote_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topRow);
    layout->addWidget(splitter, 1);
}

void HelpWindow::createShortcuts() {
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this), &QShortcut::activated, this, &HelpWindow::back);
}

void HelpWindow::setMarkdown(const QString& markdown, const QString& folder) {
    folder_ = folder;
    mainMarkdown_ = markdown;
    const Source& current = isLoading() ? loading_ : shown_;
    if (current.companion.isEmpty() && current.markdown == markdown) return;
    load({markdown, {}}, {});
}

void HelpWindow::showFromTop() {
    backHistory_.clear();
    backButton_->setEnabled(false);
    searchNote_->clear();
    goTo({});
    contents_->scrollToTop();
    search_->setFocus();
}

// The new document is built in place, a slice at a time: each slice is laid out as it goes in,
// so that no step holds up the window for long however long the document is. The first slice
// is built at once, which for the help we ship is all of it.
void HelpWindow::load(const Source& source, const Place& place) {
    buildTimer_.stop();
    builder_.reset();
    QTextDocument* old = browser_->document();
    auto* document = new SelfContainedDocument(browser_);
    document->setDefaultFont(old->defaultFont());
    browser_->setDocument(document);
    delete old;
    contents_->clear();
    entries_.clear();
    headings_.clear();
    sectionOfAnchor_.clear();
    loading_ = source;
    arrival_ = place;
    builder_ =
        std::make_unique<HelpDocumentBuilder>(ParseHelpMarkdown(ToUtf8(source.markdown).toStdString()), document);
    buildSlice();
}

void HelpWindow::buildSlice() {
    if (builder_->BuildSome(SliceBudget)) return finishLoading();
    searchNote_->setText(tr("Loading\u2026"));
    buildTimer_.start();
}

void HelpWindow::finishLoading() {
    std::vector<HelpHeading> headings = builder_->headings();
    builder_.reset();
    shown_ = loading_;
    const QString caption = FromUtf8(window_text::HelpCaption);
    setWindowTitle(shown_.companion.isEmpty() ? caption : caption + QStringLiteral(": ") + shown_.companion);
    searchNote_->clear();
    buildContents(headings);
    goTo(arrival_);
    emit loaded();
}

// One entry per heading, nested by heading level.
void HelpWindow::buildContents(const std::vector<HelpHeading>& headings) {
    contents_->clear();
    entries_.clear();
    sectionOfAnchor_.clear();
    headings_ = headings;
    std::vector<std::pair<int, QTreeWidgetItem*>> open;  // heading level and entry of the enclosing sections
    for (const HelpHeading& heading : headings_) {
        while (!open.empty() && open.back().first >= heading.level) open.pop_back();
        auto* item = open.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(open.back().second);
        item->setText(0, heading.title);
        item->setData(0, AnchorRole, heading.anchor);
        open.emplace_back(heading.level, item);
        sectionOfAnchor_.insert(heading.anchor, int(entries_.size()));
        entries_.push_back(item);
    }
    contents_->expandAll();
}

bool HelpWindow::showSection(const QString& anchor) {
    auto found = sectionOfAnchor_.constFind(anchor);
    if (found == sectionOfAnchor_.constEnd()) return false;
    QTextBlock block = browser_->document()->findBlockByNumber(headings_[std::size_t(*found)].blockNumber);
    browser_->setTextCursor(QTextCursor(block));
    // The heading at the top of the view, not merely somewhere in it.
    QRectF place = browser_->document()->documentLayout()->blockBoundingRect(block);
    browser_->verticalScrollBar()->setValue(int(place.top()));
    return true;
}

// The index in headings_ of the section that holds the block; -1 before the first heading.
int HelpWindow::sectionIndexAt(int blockNumber) const {
    auto after = std::upper_bound(headings_.begin(), headings_.end(), blockNumber,
                                  [](int number, const HelpHeading& heading) { return number < heading.blockNumber; });
    return int(after - headings_.begin()) - 1;
}

QString HelpWindow::currentSection() const {
    int index = sectionIndexAt(browser_->textCursor().blockNumber());
    return index < 0 ? QString() : headings_[std::size_t(index)].anchor;
}

// The entry of the section being read stays selected in the table of contents.
void HelpWindow::selectContentsEntry() {
    int index = sectionIndexAt(browser_->textCursor().blockNumber());
    if (index < 0) return;
    QSignalBlocker quiet(contents_);
    contents_->setCurrentItem(entries_[std::size_t(index)]);
}

void HelpWindow::followLink(const QUrl& link) {
    if (!link.scheme().isEmpty() || !link.host().isEmpty()) return;
    if (link.path().isEmpty() && link.hasFragment()) {
        if (sectionOfAnchor_.contains(link.fragment())) {
            rememberPlace();
            showSection(link.fragment());
        }
    } else if (link.path() == FromUtf8(UnitListDocument)) {
        openCompanion(link.path(), link.fragment());
    }
}

// A companion document is read from the help file's own folder when its link is followed, with
// the help file's checks and limit.
void HelpWindow::openCompanion(const QString& name, const QString& fragment) {
    QString markdown;
    try {
        if (folder_.isEmpty()) throw std::runtime_error(tr("%1 is not installed.").arg(name).toStdString());
        markdown = FromUtf8(ReadHelpFile(PathOf(QDir(folder_).filePath(name))));
    } catch (const std::exception& error) {
        searchNote_->setText(QString::fromStdString(error.what()));
        return;
    }
    rememberPlace();
    Place arrival{name, 0, 0, fragment};
    if (shown_.companion == name && shown_.markdown == markdown) return goTo(arrival);
    load({markdown, name}, arrival);
}

void HelpWindow::rememberPlace() {
    backHistory_.push_back(
        {shown_.companion, browser_->textCursor().position(), browser_->verticalScrollBar()->value(), {}});
    backButton_->setEnabled(true);
}

bool HelpWindow::back() {
    if (backHistory_.empty()) return false;
    Place place = backHistory_.back();
    backHistory_.pop_back();
    backButton_->setEnabled(!backHistory_.empty());
    goTo(place);
    return true;
}

void HelpWindow::goTo(const Place& place) {
    if (place.companion != shown_.companion) {
        // Another document: the main one is held; a companion is read again.
        if (place.companion.isEmpty()) return load({mainMarkdown_, {}}, place);
        try {
            return load({FromUtf8(ReadHelpFile(PathOf(QDir(folder_).filePath(place.companion)))), place.companion},
                        place);
        } catch (const std::exception& error) {
            searchNote_->setText(QString::fromStdString(error.what()));
            return;
        }
    }
    if (!place.anchor.isEmpty() && showSection(place.anchor)) return;
    QTextCursor cursor(browser_->document());
    cursor.setPosition(std::clamp(place.cursor, 0, browser_->document()->characterCount() - 1));
    browser_->setTextCursor(cursor);
    // Laid out up to the place before it is scrolled to.
    browser_->document()->documentLayout()->blockBoundingRect(cursor.block());
    browser_->verticalScrollBar()->setValue(place.scroll);
}

// Each letter typed searches again from where the match so far begins, so that the match grows
// with the word.
void HelpWindow::searchAsTyped(const QString& text) {
    searchNote_->clear();
    QTextCursor from = browser_->textCursor();
    from.setPosition(from.selectionStart());
    if (text.isEmpty()) {
        browser_->setTextCursor(from);
        return;
    }
    find(text, from, false);
}

bool HelpWindow::findNext(const QString& text) {
    return find(text, browser_->textCursor(), false);
}

bool HelpWindow::findPrevious(const QString& text) {
    return find(text, browser_->textCursor(), true);
}

bool HelpWindow::find(const QString& text, const QTextCursor& from, bool backward) {
    searchNote_->clear();
    if (text.isEmpty()) return false;
    QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextDocument* document = browser_->document();
    QTextCursor found = document->find(text, from, flags);
    if (found.isNull()) {
        // Past the end (or the beginning), from the other end again.
        QTextCursor start(document);
        if (backward) start.movePosition(QTextCursor::End);
        found = document->find(text, start, flags);
    }
    if (found.isNull()) {
        searchNote_->setText(tr("Not found"));
        return false;
    }
    browser_->setTextCursor(found);
    return true;
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                findPrevious(search_->text());
            else
                findNext(search_->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvane
