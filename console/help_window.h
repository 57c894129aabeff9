#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace orvane {

// The help window: a Markdown help document with its table of contents (its headings) beside
// the text and a search field above it. It is not modal and lives on after it is closed, so
// that asking for help again brings the same window back.
//
// Links within the document ("#hold-mode") go to the section whose heading makes that anchor:
// the heading's text in lower case, spaces turned into hyphens, other punctuation dropped.
// Any other link is shown as text and never followed, and no image or other resource that the
// document names is read: nothing named in the document is opened or run.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a document, from its beginning. The same text again changes nothing.
    void setMarkdown(const QString& markdown);

    // Scrolls to the section with this anchor; false when there is none.
    bool showSection(const QString& anchor);
    // The anchor of the section the text cursor is in (empty before the first heading).
    QString currentSection() const;
    // Selects the next match of `text` after the cursor, from the beginning again past the end;
    // false, with a note beside the field, when the document has none.
    bool findNext(const QString& text);

    QTreeWidget* contents() const { return contents_; }
    QTextBrowser* browser() const { return browser_; }
    QLineEdit* searchField() const { return search_; }
    QLabel* searchNote() const { return searchNote_; }

private:
    void createWidgets();
    void buildContents();
    void followLink(const QUrl& link);
    void selectContentsEntry();

    QString markdown_;
    QHash<QString, int> sectionBlocks_;  // anchor -> the heading's block number
    QTreeWidget* contents_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* searchNote_ = nullptr;
};

// The anchor that links use for a heading.
QString HeadingAnchor(const QString& heading);

}  // namespace orvane
