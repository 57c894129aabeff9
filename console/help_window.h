#pragma once

#include <QHash>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "console/help_document_builder.h"

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTextCursor;
class QTextDocument;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace orvane {

// The help window: a Markdown help document with its table of contents (its headings) beside
// the text, a search field above it and a Back button. It is not modal and lives on after it
// is closed, so that asking for help again brings the same window back. Escape closes it.
//
// Links within the document ("#hold-mode") go to the section whose heading makes that anchor
// (HeadingAnchor). A link to a companion document, the list of units "units.md" in the help
// file's own folder, opens that document in this window. Any other link is shown as text and
// never followed, and no image or other resource that the document names is read: nothing
// named in the document is opened or run. Back (the button or Alt+Left) returns to where the
// last link or entry of the contents was followed from.
//
// A long document is built and laid out a slice at a time, so that the window answers while
// it loads; its contents appear once it is complete.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Shows a document, from its beginning, once it is built; `folder` is where its companion
    // documents are. The same text again changes nothing.
    void setMarkdown(const QString& markdown, const QString& folder = {});
    // True while a document is being built.
    bool isLoading() const { return builder_ != nullptr; }

    // What "help" does to a window that was open before: the top of the document, the Back
    // history forgotten.
    void showFromTop();

    // Scrolls to the section with this anchor; false when there is none.
    bool showSection(const QString& anchor);
    // The anchor of the section the text cursor is in (empty before the first heading).
    QString currentSection() const;
    // Selects the next (or previous) match of `text` from the cursor, starting over past the
    // end; false, with a note beside the field, when the document has none.
    bool findNext(const QString& text);
    bool findPrevious(const QString& text);
    // Goes back to where the last link was followed from; false when there is nowhere to go.
    bool back();

    QTreeWidget* contents() const { return contents_; }
    QTextBrowser* browser() const { return browser_; }
    QLineEdit* searchField() const { return search_; }
    QLabel* searchNote() const { return searchNote_; }
    QToolButton* backButton() const { return backButton_; }
    // The companion document on show, or empty while the main one is.
    QString companionShown() const { return shown_.companion; }

signals:
    void loaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A place to come back to: which document, and where in it.
    struct Place {
        QString companion;  // empty for the main document
        int cursor = 0;
        int scroll = 0;
        QString anchor;  // a section to open at instead
    };
    struct Source {
        QString markdown;
        QString companion;
    };

    void createWidgets();
    void createShortcuts();
    void load(const Source& source, const Place& place);
    void buildSlice();
    void finishLoading();
    void buildContents(const std::vector<HelpHeading>& headings);
    void followLink(const QUrl& link);
    void openCompanion(const QString& name, const QString& fragment);
    void rememberPlace();
    void goTo(const Place& place);
    void searchAsTyped(const QString& text);
    bool find(const QString& text, const QTextCursor& from, bool backward);
    void selectContentsEntry();
    int sectionIndexAt(int blockNumber) const;

    QString mainMarkdown_;
    QString folder_;
    Source shown_;
    Source loading_;
    Place arrival_;  // where the document being built opens
    std::unique_ptr<HelpDocumentBuilder> builder_;
    QTimer buildTimer_;
    std::vector<HelpHeading> headings_;  // in document order
    QHash<QString, int> sectionOfAnchor_;
    std::vector<QTreeWidgetItem*> entries_;  // the contents entry of each heading
    std::vector<Place> backHistory_;
    QTreeWidget* contents_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* searchNote_ = nullptr;
    QToolButton* backButton_ = nullptr;
};

}  // namespace orvane
