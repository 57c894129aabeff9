#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <chrono>
#include <vector>

#include "window/help_markdown.h"

class QTextDocument;

namespace orvane {

// A heading of a help document: what the table of contents shows and where links lead.
struct HelpHeading {
    QString title;
    QString anchor;  // unique in its document
    int level = 1;
    int blockNumber = 0;
};

// The most bytes of UTF-8 the builder puts in one block of the document: a longer paragraph goes
// on in further blocks, each laid out within a slice.
constexpr std::size_t LongestHelpBlock = 2000;

// Turns the blocks of a help document into the text of a QTextDocument a slice at a time, so
// that a long document never holds up the window for long. Every step is linear in the text.
class HelpDocumentBuilder {
public:
    HelpDocumentBuilder(std::vector<HelpBlock> blocks, QTextDocument* document);

    // Adds a slice of blocks that takes about `budget`; true once every block is in.
    bool BuildSome(std::chrono::milliseconds budget);
    bool done() const { return next_ == blocks_.size(); }

    const std::vector<HelpHeading>& headings() const { return headings_; }

private:
    void AddBlock(const HelpBlock& block);
    QTextBlockFormat BlockFormat(const HelpBlock& block);
    QTextCharFormat SpanFormat(const HelpBlock& block, const HelpSpan& span) const;
    void SetTableColumns(int table);

    std::vector<HelpBlock> blocks_;
    std::size_t next_ = 0;
    qsizetype charactersPerSlice_ = 16 * 1024;
    QTextDocument* document_;
    QTextCursor cursor_;
    std::vector<HelpHeading> headings_;
    HelpAnchors anchors_;
    int columnsOfTable_ = -1;  // the table whose tab stops `tabStops_` holds
    QList<QTextOption::Tab> tabStops_;
    qreal lastColumn_ = 0;
};

}  // namespace orvane
