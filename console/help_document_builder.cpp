/*
 * Fills a text document from a list of help blocks in timed slices, so that the caller can do
 * other work between them. The constructor first splits overlong blocks; each call of BuildSome
 * then adds the next ones through one cursor and adjusts the size of the following slice. A
 * block's paragraph format is worked out before its marker and spans go in. next_ is advanced
 * before a block is added, so during formatting it stands one past the current block; the table
 * measuring, the code margins and the first-block case rely on that.
 */
#include "console/help_document_builder.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextLength>
#include <algorithm>

#include "console/text_bytes.h"
#include "window/window_design.h"

namespace orvane {
namespace {

// Doubling stops once the slice size reaches this, 4,194,304.
constexpr qsizetype MostPerSlice = 1 << 22;
// Also the floor of the slice size: at or below it there is no more halving.
constexpr qsizetype ShortLine = 40;
using design::help_layout::DeepestIndent;
using design::help_layout::HeadingScale;
using design::help_layout::RowsMeasured;
constexpr qreal IndentPerLevel = design::help_layout::IndentPerLevel;
constexpr qreal MarkerWidth = design::help_layout::MarkerWidth;
constexpr qreal ColumnGap = design::help_layout::ColumnGap;
constexpr qreal WidestColumn = design::help_layout::WidestColumn;
const QColor LinkColour{0x1a, 0x5f, 0xb4};
const QColor CodeBackground{0xf0, 0xf0, 0xf0};
const QColor QuoteColour{0x55, 0x55, 0x55};
const QColor StripeBackground{0xf6, 0xf8, 0xfa};

qsizetype BlockLength(const HelpBlock& block) {
    std::size_t length = block.marker.size();
    for (const HelpSpan& span : block.spans) length += span.text.size();
    return static_cast<qsizetype>(length);
}

// The end of a piece of UTF-8 text that starts at `at` and takes at most `room` bytes: before a
// character's continuation bytes, so that no character is cut in two (unless one alone is
// longer than `room`, which only broken text can make).
std::size_t PieceEnd(const std::string& text, std::size_t at, std::size_t room) {
    std::size_t end = std::min(text.size(), at + room);
    std::size_t cut = end;
    while (cut > at && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    // With room for 2 bytes, an "a" followed by a two-byte character is cut at 1. Where the search
    // runs back to the start, returning end still moves the caller's loop forward.
    return cut > at ? cut : end;
}

QStringList FixedFamilies() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).families();
}

// A block is laid out whole: a long one goes on in further blocks, each short enough to be laid
// out within a slice, however long the document's paragraphs are.
std::vector<HelpBlock> SplitLongBlocks(std::vector<HelpBlock> blocks) {
    std::vector<HelpBlock> split;
    split.reserve(blocks.size());
    for (HelpBlock& block : blocks) {
        // The pattern for the further pieces: kind, depth and table stay, while the marker goes,
        // so that it is shown once.
        HelpBlock rest = block;
        rest.spans.clear();
        rest.marker.clear();
        rest.continued = true;
        std::vector<HelpSpan> spans = std::move(block.spans);
        block.spans.clear();
        HelpBlock* current = &split.emplace_back(std::move(block));
        std::size_t room = LongestHelpBlock;
        for (HelpSpan& span : spans) {
            for (std::size_t at = 0; at < span.text.size();) {
                // The room counts across spans, so a block of many short spans is split too.
                // current is renewed with each emplace_back, which may move the earlier elements.
                if (room == 0) {
                    current = &split.emplace_back(rest);
                    room = LongestHelpBlock;
                }
                const std::size_t end = PieceEnd(span.text, at, room);
                current->spans.push_back({span.text.substr(at, end - at), span.style, span.link});
                room -= std::min(room, end - at);
                at = end;
            }
        }
    }
    return split;
}

}  // namespace

HelpDocumentBuilder::HelpDocumentBuilder(std::vector<HelpBlock> blocks, QTextDocument* document)
    : blocks_(SplitLongBlocks(std::move(blocks))), document_(document), cursor_(document) {
    // Otherwise the undo stack would record the whole document as it is inserted.
    document_->setUndoRedoEnabled(false);
}

// Each slice is one edit, laid out once at its end. Its size, in characters, is chosen from the
// time the last slice took, layout included; a block counts at least as a short line.
bool HelpDocumentBuilder::BuildSome(std::chrono::milliseconds budget) {
    QElapsedTimer clock;
    clock.start();
    cursor_.beginEditBlock();
    // The count is checked before each block, so a slice can run over by its last one.
    for (qsizetype added = 0; added < charactersPerSlice_ && next_ < blocks_.size();) {
        const HelpBlock& block = blocks_[next_++];
        AddBlock(block);
        added += std::max<qsizetype>(ShortLine, BlockLength(block));
    }
    cursor_.endEditBlock();
    qint64 took = clock.elapsed();
    // With a budget of 20 ms, a slice of 9 ms doubles the next, 10 to 20 ms keep the size and 21
    // ms halve it. The band in between keeps the size from swinging at every call.
    if (took * 2 < budget.count() && charactersPerSlice_ < MostPerSlice)
        charactersPerSlice_ *= 2;
    else if (took > budget.count() && charactersPerSlice_ > ShortLine)
        charactersPerSlice_ /= 2;
    return done();
}

void HelpDocumentBuilder::AddBlock(const HelpBlock& block) {
    // Has to come before BlockFormat, which reads the tab stops. The table's later rows reuse what
    // its first one measured.
    if (block.kind == HelpBlock::Kind::TableRow && block.table != columnsOfTable_) SetTableColumns(block.table);
    QTextBlockFormat format = BlockFormat(block);
    // An empty character format, so that the new block does not take over the bold or link look of
    // the text before it.
    QTextCharFormat plain;
    if (next_ == 1)
        cursor_.setBlockFormat(format);  // the document's own first block
    else
        cursor_.insertBlock(format, plain);
    // Taken before any text goes in, since a line break in the text would move the cursor on to a
    // further block.
    const int blockNumber = cursor_.blockNumber();
    if (!block.marker.empty()) cursor_.insertText(FromUtf8(block.marker) + QLatin1Char('\t'), SpanFormat(block, {}));
    for (const HelpSpan& span : block.spans) cursor_.insertText(FromUtf8(span.text), SpanFormat(block, span));
    // A heading split into pieces gets a single entry, titled by its first piece.
    if (block.kind == HelpBlock::Kind::Heading && !block.continued) {
        const std::string title = BlockText(block);
        headings_.push_back({FromUtf8(title), FromUtf8(anchors_.Unique(title)), block.headingLevel, blockNumber});
    }
}

QTextBlockFormat HelpDocumentBuilder::BlockFormat(const HelpBlock& block) {
    QTextBlockFormat format;
    qreal indent = IndentPerLevel * std::min(block.depth, DeepestIndent);
    switch (block.kind) {
        case HelpBlock::Kind::Heading:
            format.setHeadingLevel(block.headingLevel);
            format.setTopMargin(block.headingLevel <= 2 ? 14 : 10);
            format.setBottomMargin(4);
            break;
        case HelpBlock::Kind::Paragraph:
            format.setBottomMargin(6);
            break;
        case HelpBlock::Kind::CodeLine:
            format.setNonBreakableLines(true);
            format.setBackground(CodeBackground);
            indent += 8;
            // next_ is already the following block: only the last line of a run gets the margin,
            // so a listing stays together.
            if (next_ == blocks_.size() || blocks_[next_].kind != HelpBlock::Kind::CodeLine) format.setBottomMargin(6);
            break;
        case HelpBlock::Kind::TableRow:
            // Cells at tab stops; a long last cell wraps under its own column.
            format.setTabPositions(tabStops_);
            // The negative text indent takes lastColumn_ off again for the first line, which
            // starts at indent; wrapped lines start at indent + lastColumn_.
            format.setLeftMargin(indent + lastColumn_);
            format.setTextIndent(-lastColumn_);
            format.setTopMargin(2);
            format.setBottomMargin(2);
            if (!block.tableHeader && block.marker.empty()) format.setBackground(StripeBackground);
            return format;
        case HelpBlock::Kind::Rule:
            format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                               QTextLength(QTextLength::PercentageLength, 100));
            break;
    }
    // A further piece of a heading must not count as a heading of its own, nor stand apart from
    // the text it continues.
    if (block.continued) {
        format.setHeadingLevel(0);
        format.setTopMargin(0);
    }
    if (!block.marker.empty()) {
        // The marker hangs out to the left of the item's text.
        format.setTabPositions({QTextOption::Tab(indent, QTextOption::LeftTab)});
        format.setLeftMargin(indent);
        format.setTextIndent(-MarkerWidth);
    } else {
        format.setLeftMargin(indent);
    }
    return format;
}

QTextCharFormat HelpDocumentBuilder::SpanFormat(const HelpBlock& block, const HelpSpan& span) const {
    QTextCharFormat format;
    if (block.kind == HelpBlock::Kind::Heading) {
        format.setFontWeight(QFont::Bold);
        qreal base = document_->defaultFont().pointSizeF();
        // A default font sized in pixels reports -1 here, and the heading then keeps the default
        // size.
        if (base > 0) format.setFontPointSize(base * HeadingScale[std::clamp(block.headingLevel, 1, 6)]);
    }
    if (block.tableHeader || (span.style & HelpSpan::Strong)) format.setFontWeight(QFont::Bold);
    if (span.style & HelpSpan::Emphasis) format.setFontItalic(true);
    if (span.style & HelpSpan::Struck) format.setFontStrikeOut(true);
    if (span.style & HelpSpan::Code) {
        format.setFontFamilies(FixedFamilies());
        if (block.kind != HelpBlock::Kind::CodeLine) format.setBackground(CodeBackground);
    }
    if (block.quoted) format.setForeground(QuoteColour);
    // Comes after the quote's colour, so that a link inside a quote still shows as a link.
    if (!span.link.empty()) {
        format.setAnchor(true);
        format.setAnchorHref(FromUtf8(span.link));
        format.setForeground(LinkColour);
        format.setFontUnderline(true);
    }
    return format;
}

// The tab stops of a table: each column as wide as its widest cell among the first rows, up to
// a limit.
void HelpDocumentBuilder::SetTableColumns(int table) {
    QFont bold = document_->defaultFont();
    bold.setBold(true);
    QFontMetricsF plainMetrics(document_->defaultFont()), boldMetrics(bold);
    std::vector<qreal> widths;
    // The row being added is at next_ - 1; measuring starts there and looks ahead at rows not yet
    // in the document.
    const std::size_t first = next_ - 1, end = std::min(blocks_.size(), first + RowsMeasured);
    for (std::size_t i = first; i < end && blocks_[i].table == table; ++i) {
        const HelpBlock& row = blocks_[i];
        std::size_t column = 0;
        QString cell;
        auto closeCell = [&] {
            if (widths.size() <= column) widths.resize(column + 1, 0);
            qreal width = (row.tableHeader ? boldMetrics : plainMetrics).horizontalAdvance(cell);
            widths[column] = std::max(widths[column], std::min(width, WidestColumn));
            cell.clear();
            ++column;
        };
        for (const HelpSpan& span : row.spans) {
            if (span.cellBreak())
                closeCell();
            else
                cell += FromUtf8(span.text);
        }
        // No break follows a row's last cell, so it is closed here.
        closeCell();
    }
    tabStops_.clear();
    qreal x = 0;
    // Each stop is where the next column starts, so the last width sets none. Widths of 50, 80 and
    // 60 with a gap of 10 give stops at 60 and 150, and lastColumn_ is 150. A single column gives
    // no stops and 0.
    for (std::size_t column = 0; column + 1 < widths.size(); ++column) {
        x += widths[column] + ColumnGap;
        tabStops_.append(QTextOption::Tab(x, QTextOption::LeftTab));
    }
    lastColumn_ = x;
    columnsOfTable_ = table;
}

}  // namespace orvane
