/*
 * Writes the help blocks as one RTF string and notes where headings and links fall in the text the
 * control will show. BuildHelpText walks the blocks in order: each sets its paragraph format, then
 * writes its marker and spans, then ends the paragraph. Writer keeps the RTF and the count of
 * shown characters side by side, and the recorded positions are read from that count, so they hold
 * only while both advance together.
 */
#include "win32/help_rtf.h"

#include <algorithm>
#include <cstdint>

#include "win32/wide_text.h"
#include "window/window_design.h"

namespace orvane::win32 {
namespace {

// An inch has 1440 twips, and 1440 / 96 = 15.
constexpr int TwipsPerPixel = 15;  // at 96 dots per inch
using design::help_layout::DeepestIndent;
using design::help_layout::HeadingScale;
using design::help_layout::RowsMeasured;
constexpr int IndentPerLevel = design::help_layout::IndentPerLevel * TwipsPerPixel;
constexpr int MarkerWidth = design::help_layout::MarkerWidth * TwipsPerPixel;
constexpr int ColumnGap = design::help_layout::ColumnGap * TwipsPerPixel;
constexpr int WidestColumn = design::help_layout::WidestColumn * TwipsPerPixel;
// The colour table: 1 links, 2 code's background, 3 quotes.
constexpr const char* Colours =
    "{\\colortbl;\\red26\\green95\\blue180;\\red240\\green240\\blue240;\\red85\\green85\\blue85;}";

// Only Text and EndParagraph advance `position`. Anything the reader sees must go through them,
// and markup through Control or Raw, or all later heading and link positions shift.
class Writer {
public:
    std::string rtf;
    long position = 0;

    // Control words, each run of them ended by the space that RTF takes as their end.
    void Control(const std::string& words) { rtf += words + " "; }
    void Raw(const char* text) { rtf += text; }
    void Text(std::wstring_view text) {
        for (wchar_t c : text) {
            // Counted per UTF-16 unit, before escaping: a character outside the basic plane counts
            // two, and an escape of several bytes counts one.
            ++position;
            if (c == L'\\' || c == L'{' || c == L'}') {
                rtf += '\\';
                rtf += static_cast<char>(c);
            } else if (c == L'\t') {
                rtf += "\\tab ";
            } else if (c == L'\u2028') {
                rtf += "\\line ";
            } else if (c >= 0x20 && c < 0x80) {
                rtf += static_cast<char>(c);
            } else {
                // RTF takes the code as a signed 16-bit number, so U+2500 is written as 9472 but
                // U+FB01 as -1279. The "?" is the substitute for readers without Unicode; others
                // skip it, so it is not counted.
                rtf += "\\u" + std::to_string(static_cast<std::int16_t>(c)) + "?";
            }
        }
    }
    void EndParagraph() {
        rtf += "\\par\n";
        ++position;
    }
};

int Indent(const HelpBlock& block) {
    return IndentPerLevel * std::min(block.depth, DeepestIndent);
}

// The tab stops of a table: each column as wide as its widest cell among the first rows, up to
// a limit.
std::string TableTabs(const std::vector<HelpBlock>& blocks, std::size_t first, const CellWidth& cellWidth, int indent) {
    std::vector<int> widths;
    const std::size_t end = std::min(blocks.size(), first + RowsMeasured);
    for (std::size_t i = first; i < end && blocks[i].table == blocks[first].table; ++i) {
        std::size_t column = 0;
        std::wstring cell;
        // Ends the cell gathered so far and widens its column if needed; rows may differ in their
        // number of cells, so `widths` grows as columns appear.
        auto closeCell = [&] {
            if (widths.size() <= column) widths.resize(column + 1, 0);
            widths[column] = std::max(widths[column], std::min(cellWidth(cell, blocks[i].tableHeader), WidestColumn));
            cell.clear();
            ++column;
        };
        for (const HelpSpan& span : blocks[i].spans) {
            if (span.cellBreak())
                closeCell();
            else
                cell += WideFromUtf8(span.text);
        }
        // No break follows a row's last cell, so it is closed here.
        closeCell();
    }
    std::string tabs;
    int x = indent;
    // The last column gets no stop, since no cell follows it. With no indent, widths of 600, 900
    // and 400 give stops at 600 plus one gap and at 1500 plus two gaps.
    for (std::size_t column = 0; column + 1 < widths.size(); ++column) {
        x += widths[column] + ColumnGap;
        tabs += "\\tx" + std::to_string(x);
    }
    return tabs;
}

}  // namespace

HelpText BuildHelpText(const std::vector<HelpBlock>& blocks, const std::wstring& face, int points,
                       const CellWidth& cellWidth) {
    HelpText help;
    Writer out;
    out.Raw("{");
    out.Control("\\rtf1\\ansi\\deff0");
    out.Raw("{");
    out.Control("\\fonttbl");
    out.Raw("{");
    out.Control("\\f0\\fswiss");
    out.Text(face);
    out.Raw(";}{");
    out.Control("\\f1\\fmodern");
    out.Raw("Courier New;}}");
    out.Raw(Colours);
    out.Raw("\n");
    // The font name went through Text for its escaping and was counted, though it is not shown;
    // the count starts again for the body.
    out.position = 0;
    HelpAnchors anchors;
    // The stops are measured at a table's first row and reused for its other rows, so that all of
    // them line up.
    int tabsOfTable = -1;
    std::string tabs;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const HelpBlock& block = blocks[i];
        const int indent = Indent(block);
        // Clears the paragraph and character formats left by the block before. Font sizes are in
        // half points: 10 points are written as 20.
        out.Control("\\pard\\plain\\f0\\fs" + std::to_string(points * 2));
        switch (block.kind) {
            case HelpBlock::Kind::Heading: {
                // The clamp keeps the index within levels 1 to 6; the level recorded below is the
                // block's own.
                const double scale = HeadingScale[std::clamp(block.headingLevel, 1, 6)];
                out.Control("\\sb" + std::to_string(block.headingLevel <= 2 ? 280 : 200) + "\\sa80\\b\\fs" +
                            std::to_string(static_cast<int>(points * 2 * scale)));
                const std::string title = BlockText(block);
                help.headings.push_back({WideFromUtf8(title), anchors.Unique(title), block.headingLevel, out.position});
                break;
            }
            case HelpBlock::Kind::Paragraph:
                out.Control("\\sa120");
                break;
            case HelpBlock::Kind::CodeLine: {
                // Each code line is a paragraph of its own, so only the last of a run gets space
                // after it and the run stays together.
                const bool last = i + 1 == blocks.size() || blocks[i + 1].kind != HelpBlock::Kind::CodeLine;
                out.Control("\\li" + std::to_string(indent + 8 * TwipsPerPixel) + "\\f1" + (last ? "\\sa120" : ""));
                break;
            }
            case HelpBlock::Kind::TableRow:
                if (block.table != tabsOfTable) {
                    tabs = TableTabs(blocks, i, cellWidth, indent);
                    tabsOfTable = block.table;
                }
                out.Control("\\sb30\\sa30\\li" + std::to_string(indent) + tabs + (block.tableHeader ? "\\b" : ""));
                break;
            case HelpBlock::Kind::Rule:
                out.Text(std::wstring(30, L'\u2500'));
                out.EndParagraph();
                // Goes on to the next block: the rule has already ended its paragraph, and the
                // code below would add a second, empty one.
                continue;
        }
        if (block.quoted) out.Control("\\cf3");
        if (!block.marker.empty()) {
            // The marker hangs out to the left of the item's text.
            out.Control("\\li" + std::to_string(indent + MarkerWidth) + "\\fi-" + std::to_string(MarkerWidth) + "\\tx" +
                        std::to_string(indent + MarkerWidth));
            out.Text(WideFromUtf8(block.marker) + L"\t");
        }
        for (const HelpSpan& span : block.spans) {
            std::string style;
            if (span.style & HelpSpan::Strong) style += "\\b";
            if (span.style & HelpSpan::Emphasis) style += "\\i";
            if (span.style & HelpSpan::Struck) style += "\\strike";
            if (span.style & HelpSpan::Code) style += block.kind == HelpBlock::Kind::CodeLine ? "" : "\\f1\\highlight2";
            if (!span.link.empty()) style += "\\cf1\\ul";
            const long start = out.position;
            // The group confines the style to this span; after it the paragraph's own format, such
            // as the quote colour, applies again.
            out.Raw("{");
            // Control with no words would write a lone space, which RTF shows as text and
            // `position` would miss.
            if (!style.empty()) out.Control(style);
            out.Text(WideFromUtf8(span.text));
            out.Raw("}");
            // The range includes `start` and stops before `end`; the braces and style words around
            // the text do not count in it.
            if (!span.link.empty()) help.links.push_back({start, out.position, span.link});
        }
        out.EndParagraph();
    }
    out.Raw("}");
    help.rtf = std::move(out.rtf);
    return help;
}

}  // namespace orvane::win32
