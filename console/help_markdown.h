#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace orvane {

// A help document as the help window shows it: blocks of styled text and nothing else. Markup
// does not pass through: HTML in the source is shown as the text it is, and an image is its
// description, so nothing in here names a file to load or a layout to nest.
struct HelpSpan {
    enum Style : unsigned { Plain = 0, Strong = 1, Emphasis = 2, Code = 4, Struck = 8 };
    QString text;
    unsigned style = Plain;
    QString link;  // where a link leads; empty outside links
};

struct HelpBlock {
    enum class Kind { Paragraph, Heading, CodeLine, TableRow, Rule };
    Kind kind = Kind::Paragraph;
    int headingLevel = 0;  // 1 to 6 for a heading
    int depth = 0;         // the lists and quotes the block lies in
    bool quoted = false;
    QString marker;  // "•" or "3." before the first block of a list item
    int table = -1;  // table rows: which table of the document, counted from 0
    bool tableHeader = false;
    bool continued = false;       // the rest of a long block before it
    std::vector<HelpSpan> spans;  // a table row's cells are separated by a span holding one tab
};

// Reads CommonMark with GitHub's tables and strike-through, in time linear in the text.
std::vector<HelpBlock> ParseHelpMarkdown(const QByteArray& utf8);

// The text of a block, its spans joined.
QString BlockText(const HelpBlock& block);

}  // namespace orvane
