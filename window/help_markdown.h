#pragma once

// The help's Markdown as both help windows show it: the document read once, by md4c, into blocks
// of styled text of our own, which each window lays out with its toolkit.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

// A help document as the help window shows it: blocks of styled text and nothing else. Markup
// does not pass through: HTML in the source is shown as the text it is, and an image is its
// description, so nothing in here names a file to load or a layout to nest. Texts are UTF-8.
struct HelpSpan {
    enum Style : unsigned { Plain = 0, Strong = 1, Emphasis = 2, Code = 4, Struck = 8 };
    std::string text;
    unsigned style = Plain;
    std::string link;  // where a link leads; empty outside links

    // A span of one tab that separates two cells of a table row.
    bool cellBreak() const { return text == "\t" && link.empty(); }
};

struct HelpBlock {
    enum class Kind { Paragraph, Heading, CodeLine, TableRow, Rule };
    Kind kind = Kind::Paragraph;
    int headingLevel = 0;  // 1 to 6 for a heading
    int depth = 0;         // the lists and quotes the block lies in
    bool quoted = false;
    std::string marker;  // "•" or "3." before the first block of a list item
    int table = -1;      // table rows: which table of the document, counted from 0
    bool tableHeader = false;
    bool continued = false;       // the rest of a long block before it
    std::vector<HelpSpan> spans;  // a table row's cells are separated by a span holding one tab
};

// Reads CommonMark with GitHub's tables and strike-through, in time linear in the text. Bytes
// that are no valid UTF-8 pass through as they are; each window's decoder replaces them.
std::vector<HelpBlock> ParseHelpMarkdown(std::string_view utf8);

// The text of a block, its spans joined.
std::string BlockText(const HelpBlock& block);

// The anchor that links use for a heading: its text in lower case (ASCII letters), spaces
// turned into hyphens, ASCII punctuation other than "-" and "_" dropped; characters beyond
// ASCII are kept as they are.
std::string HeadingAnchor(std::string_view heading);

// Names the headings of one document: the anchor of each, unique in the document.
// "Converting" twice makes "converting" and "converting-1"; a heading that reads "Converting 1"
// after them gets "converting-1-1". Each name's next number is kept, so that twenty thousand
// equal headings cost no more than twenty thousand different ones.
class HelpAnchors {
public:
    std::string Unique(std::string_view title);

private:
    std::unordered_set<std::string> anchors_;
    std::unordered_map<std::string, int> nextSuffix_;
};

// The companion document that the help may link to: the list of units, in the help file's own
// folder.
inline constexpr std::string_view UnitListDocument = "units.md";

}  // namespace orvane
