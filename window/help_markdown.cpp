/*
 * Turns Markdown into a flat list of styled blocks and derives link anchors from headings. While
 * md4c walks the text, its callbacks hand blocks, spans and runs of text to one Collector, which
 * starts blocks, tracks the open lists, quotes, styles and links, and appends text to the last
 * block. Nesting survives only as a block's depth, quoted flag and marker. Enter and leave calls
 * must come in pairs, since leaving undoes the counts and stacks that entering changed.
 */
#include "window/help_markdown.h"

#include <md4c.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace orvane {
namespace {

// U+FFFD, for a character reference or a NUL that stands for no character.
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// The lead byte tells the length, and each byte after it carries six bits. U+00B5 takes the second
// branch: 0xC0 | 2 = 0xC2, then 0x80 | 0x35 = 0xB5. Surrogates and codes above 0x10FFFF are not
// checked here; the caller has to keep them out.
void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The named character references people write in prose; any other is shown as written.
std::string_view NamedEntity(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"amp", "&"},         {"lt", "<"},          {"gt", ">"},         {"quot", "\""},       {"apos", "'"},
        {"nbsp", "\u00A0"},   {"copy", "\u00A9"},   {"reg", "\u00AE"},   {"deg", "\u00B0"},    {"micro", "\u00B5"},
        {"times", "\u00D7"},  {"divide", "\u00F7"}, {"ndash", "\u2013"}, {"mdash", "\u2014"},  {"hellip", "\u2026"},
        {"plusmn", "\u00B1"}, {"sup2", "\u00B2"},   {"sup3", "\u00B3"},  {"middot", "\u00B7"}, {"rarr", "\u2192"},
    };
    for (const auto& [entity, text] : Names)
        if (entity == name) return text;
    // Empty tells DecodeEntity that the name is unknown, as no entry in the table has an empty
    // text.
    return {};
}

// "&amp;", "&#181;" or "&#xB5;" as the character it stands for.
std::string DecodeEntity(std::string_view entity) {
    // md4c reports a reference with its "&" and ";", which are taken off here.
    std::string_view inner = entity.substr(1, entity.size() - 2);
    if (!inner.starts_with('#')) {
        std::string_view named = NamedEntity(inner);
        return std::string(named.empty() ? entity : named);
    }
    const bool hex = inner.size() > 1 && (inner[1] == 'x' || inner[1] == 'X');
    std::string_view digits = inner.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    // Eight digits at most keep the value within 32 bits: hexadecimal FFFFFFFF just fits, and
    // decimal 99999999 is smaller.
    bool ok = !digits.empty() && digits.size() <= 8;
    for (char c : digits) {
        int digit = c >= '0' && c <= '9'          ? c - '0'
                    : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                  : -1;
        if (digit < 0) ok = false;
        if (ok) code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    // "&#xB5;" gives 11 * 16 + 5 = 181 and passes. Zero, surrogates and codes past U+10FFFF have
    // no UTF-8 form to show and become the replacement character, as does a reference with a wrong
    // digit.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::string(Replacement);
    std::string text;
    AppendUtf8(text, code);
    return text;
}

// Only the two ends are looked at, so a comment that runs over several lines counts as well.
bool IsComment(std::string_view text) {
    return text.starts_with("<!--") && text.ends_with("-->");
}

// An attribute (a link's target) as plain text, its character references decoded.
std::string AttributeText(const MD_ATTRIBUTE& attribute) {
    std::string text;
    // The offsets have one entry more than there are pieces, and that last one equals the size: it
    // ends the loop and makes i + 1 a valid index for the last piece.
    for (int i = 0; attribute.substr_offsets[i] < attribute.size; ++i) {
        MD_OFFSET begin = attribute.substr_offsets[i];
        std::string_view piece(attribute.text + begin, attribute.substr_offsets[i + 1] - begin);
        if (attribute.substr_types[i] == MD_TEXT_ENTITY)
            text += DecodeEntity(piece);
        else if (attribute.substr_types[i] == MD_TEXT_NULLCHAR)
            text += Replacement;
        else
            text += piece;
    }
    return text;
}

// Collects the blocks as md4c walks the document.
class Collector {
public:
    std::vector<HelpBlock> blocks;

    void EnterBlock(MD_BLOCKTYPE type, void* detail);
    void LeaveBlock(MD_BLOCKTYPE type);
    void EnterSpan(MD_SPANTYPE type, void* detail);
    void LeaveSpan(MD_SPANTYPE type);
    void Text(MD_TEXTTYPE type, std::string text);

private:
    // An open list: whether it is numbered, and the number its next item gets.
    struct List {
        bool ordered = false;
        unsigned next = 1;
    };

    HelpBlock& StartBlock(HelpBlock::Kind kind);
    HelpBlock& CurrentBlock();
    void Append(const std::string& text, unsigned style);
    unsigned Style() const;

    bool open_ = false;  // whether text goes on in the last block
    int depth_ = 0;
    int quotes_ = 0;
    std::vector<List> lists_;
    // The marker of an item just entered, held until the item's first block takes it.
    std::string pendingMarker_;
    // Tables finished so far, which is also the index of the table being read.
    int tables_ = 0;
    bool tableHead_ = false;
    int cellsInRow_ = 0;
    bool inCode_ = false;
    // In the order strong, emphasis, code, struck. Counts rather than flags, so that a style
    // nested in itself ends only with the outermost span.
    std::array<int, 4> styles_{};  // how many spans of each style are open
    // Targets of the open links, the innermost last; Append copies that one into the spans it
    // makes.
    std::vector<std::string> links_;
    int images_ = 0;
};

// The marker is moved out of pendingMarker_, so only the first block of a list item carries it.
// The reference returned is good until the next block is added, which may move the vector's
// contents.
HelpBlock& Collector::StartBlock(HelpBlock::Kind kind) {
    HelpBlock& block = blocks.emplace_back();
    block.kind = kind;
    block.depth = depth_;
    block.quoted = quotes_ > 0;
    block.marker = std::exchange(pendingMarker_, {});
    open_ = true;
    return block;
}

// Text of a tight list item comes without a paragraph of its own.
HelpBlock& Collector::CurrentBlock() {
    // For "- one", entering the item has left open_ false, so the paragraph starts here and takes
    // the bullet; further text of the item then joins it.
    return open_ ? blocks.back() : StartBlock(HelpBlock::Kind::Paragraph);
}

void Collector::EnterBlock(MD_BLOCKTYPE type, void* detail) {
    // A new block ends the text of the one before. Without this, the text of a nested list's first
    // item would run on in the outer item's paragraph.
    open_ = false;
    switch (type) {
        case MD_BLOCK_QUOTE:
            ++quotes_;
            ++depth_;
            break;
        case MD_BLOCK_UL:
        case MD_BLOCK_OL:
            // Numbering starts where the source does: a list that begins with 3 gives "3.", then
            // "4.".
            lists_.push_back(
                {type == MD_BLOCK_OL, type == MD_BLOCK_OL ? static_cast<MD_BLOCK_OL_DETAIL*>(detail)->start : 1});
            ++depth_;
            break;
        case MD_BLOCK_LI: {
            auto* item = static_cast<MD_BLOCK_LI_DETAIL*>(detail);
            if (item->is_task)
                pendingMarker_ = item->task_mark == ' ' ? "\u2610" : "\u2611";
            else if (!lists_.empty() && lists_.back().ordered)
                pendingMarker_ = std::to_string(lists_.back().next++) + ".";
            else
                pendingMarker_ = "\u2022";
            break;
        }
        case MD_BLOCK_HR:
            StartBlock(HelpBlock::Kind::Rule);
            // A rule holds no text, so whatever text follows must not join it.
            open_ = false;
            break;
        case MD_BLOCK_H:
            StartBlock(HelpBlock::Kind::Heading).headingLevel = int(static_cast<MD_BLOCK_H_DETAIL*>(detail)->level);
            break;
        case MD_BLOCK_CODE:
            // Until the block is left, Text starts a new CodeLine at each line feed; the first
            // line has to be started here.
            inCode_ = true;
            StartBlock(HelpBlock::Kind::CodeLine);
            break;
        case MD_BLOCK_P:
        case MD_BLOCK_HTML:  // not produced: raw HTML is read as text
            StartBlock(HelpBlock::Kind::Paragraph);
            break;
        case MD_BLOCK_TABLE:
            break;
        case MD_BLOCK_THEAD:
            tableHead_ = true;
            break;
        case MD_BLOCK_TBODY:
            tableHead_ = false;
            break;
        case MD_BLOCK_TR: {
            HelpBlock& row = StartBlock(HelpBlock::Kind::TableRow);
            row.table = tables_;
            row.tableHeader = tableHead_;
            cellsInRow_ = 0;
            break;
        }
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            // Cells write into the row's block, which the top of this method has just closed. Each
            // cell after the first pushes a lone tab before its text, so a row of three cells
            // holds two tabs.
            open_ = true;
            if (cellsInRow_++ > 0) blocks.back().spans.push_back({"\t", HelpSpan::Plain, {}});
            break;
        case MD_BLOCK_DOC:
            break;
    }
}

void Collector::LeaveBlock(MD_BLOCKTYPE type) {
    switch (type) {
        case MD_BLOCK_QUOTE:
            --quotes_;
            --depth_;
            break;
        case MD_BLOCK_UL:
        case MD_BLOCK_OL:
            lists_.pop_back();
            --depth_;
            break;
        // The lines "a" and "b" arrive as a, feed, b, feed. That starts three CodeLine blocks, and
        // the empty third one is removed here.
        case MD_BLOCK_CODE:
            // The last line ends with a line feed too, which started a line that stays empty.
            if (blocks.back().kind == HelpBlock::Kind::CodeLine && blocks.back().spans.empty() && blocks.size() > 1 &&
                blocks[blocks.size() - 2].kind == HelpBlock::Kind::CodeLine)
                blocks.pop_back();
            inCode_ = false;
            break;
        case MD_BLOCK_TABLE:
            ++tables_;
            break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            return;  // the row goes on
        // With MD_FLAG_NOHTML a comment arrives as an ordinary paragraph, so it can be told only
        // now that its text is complete.
        case MD_BLOCK_P:
            // A comment for whoever edits the file; the reader has no use for it.
            if (IsComment(BlockText(blocks.back()))) blocks.pop_back();
            break;
        default:
            break;
    }
    // An item that had no text leaves its marker behind, which must not pass to the next block.
    // Closing the block also makes an outer item's text after a nested list start a paragraph of
    // its own.
    pendingMarker_.clear();
    open_ = false;
}

void Collector::EnterSpan(MD_SPANTYPE type, void* detail) {
    switch (type) {
        case MD_SPAN_STRONG:
            ++styles_[0];
            break;
        case MD_SPAN_EM:
        case MD_SPAN_U:
            ++styles_[1];
            break;
        case MD_SPAN_CODE:
            ++styles_[2];
            break;
        case MD_SPAN_DEL:
            ++styles_[3];
            break;
        case MD_SPAN_A:
            links_.push_back(AttributeText(static_cast<MD_SPAN_A_DETAIL*>(detail)->href));
            break;
        case MD_SPAN_IMG:
            // Shown by its description, in italics; the file it names is never looked at.
            ++images_;
            break;
        default:
            break;
    }
}

void Collector::LeaveSpan(MD_SPANTYPE type) {
    switch (type) {
        case MD_SPAN_STRONG:
            --styles_[0];
            break;
        case MD_SPAN_EM:
        case MD_SPAN_U:
            --styles_[1];
            break;
        case MD_SPAN_CODE:
            --styles_[2];
            break;
        case MD_SPAN_DEL:
            --styles_[3];
            break;
        case MD_SPAN_A:
            links_.pop_back();
            break;
        case MD_SPAN_IMG:
            --images_;
            break;
        default:
            break;
    }
}

// Strong text inside an emphasis gives 1 | 2 = 3. An image's description reaches Text as ordinary
// text, so images_ is what puts it in italics.
unsigned Collector::Style() const {
    unsigned style = HelpSpan::Plain;
    if (styles_[0] > 0) style |= HelpSpan::Strong;
    if (styles_[1] > 0 || images_ > 0) style |= HelpSpan::Emphasis;
    if (styles_[2] > 0) style |= HelpSpan::Code;
    if (styles_[3] > 0) style |= HelpSpan::Struck;
    return style;
}

// Text joins the last span when style and link agree, so "a &amp; b", which md4c reports in three
// pieces, ends as one span.
void Collector::Append(const std::string& text, unsigned style) {
    HelpBlock& block = CurrentBlock();
    static const std::string NoLink;
    const std::string& link = links_.empty() ? NoLink : links_.back();
    // A cell's tab is plain and unlinked too. Without the cellBreak test the plain text of the
    // next cell would join it, and the row would lose the separator.
    if (!block.spans.empty() && block.spans.back().style == style && block.spans.back().link == link &&
        !block.spans.back().cellBreak()) {
        block.spans.back().text += text;
        return;
    }
    block.spans.push_back({text, style, link});
}

void Collector::Text(MD_TEXTTYPE type, std::string text) {
    // Code returns before the switch below, so its tabs are not turned into spaces and the open
    // styles do not apply.
    if (inCode_) {
        // A code block comes a line at a time, each line's feed on its own.
        if (text == "\n")
            StartBlock(HelpBlock::Kind::CodeLine);
        else
            Append(text, HelpSpan::Code);
        return;
    }
    switch (type) {
        case MD_TEXT_NULLCHAR:
            text = Replacement;
            break;
        case MD_TEXT_BR:
            text = "\u2028";  // a line break within the paragraph
            break;
        case MD_TEXT_SOFTBR:
            text = " ";
            break;
        case MD_TEXT_ENTITY:
            text = DecodeEntity(text);
            break;
        default:
            // A tab separates a table's cells; in prose it is only a space.
            std::replace(text.begin(), text.end(), '\t', ' ');
            break;
    }
    Append(text, Style());
}

}  // namespace

// md4c passes the last argument of md_parse back to each callback as self, and all calls come
// before md_parse returns, so a local Collector lives long enough. The callbacks return 0 because
// any other value would stop the parse.
std::vector<HelpBlock> ParseHelpMarkdown(std::string_view utf8) {
    Collector collector;
    MD_PARSER parser{};
    parser.flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS | MD_FLAG_NOHTML;
    parser.enter_block = [](MD_BLOCKTYPE type, void* detail, void* self) {
        static_cast<Collector*>(self)->EnterBlock(type, detail);
        return 0;
    };
    parser.leave_block = [](MD_BLOCKTYPE type, void*, void* self) {
        static_cast<Collector*>(self)->LeaveBlock(type);
        return 0;
    };
    parser.enter_span = [](MD_SPANTYPE type, void* detail, void* self) {
        static_cast<Collector*>(self)->EnterSpan(type, detail);
        return 0;
    };
    parser.leave_span = [](MD_SPANTYPE type, void*, void* self) {
        static_cast<Collector*>(self)->LeaveSpan(type);
        return 0;
    };
    parser.text = [](MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* self) {
        static_cast<Collector*>(self)->Text(type, std::string(text, size));
        return 0;
    };
    md_parse(utf8.data(), MD_SIZE(utf8.size()), &parser, &collector);
    // A member of a local is not moved by a plain return; without std::move the whole list would
    // be copied.
    return std::move(collector.blocks);
}

// The cells of a table row come out separated by tabs, since the separators are spans like any
// other.
std::string BlockText(const HelpBlock& block) {
    std::string text;
    for (const HelpSpan& span : block.spans) text += span.text;
    return text;
}

// "What's new?" gives "whats-new". Blanks at the ends are cut first, but each one inside makes its
// own hyphen, so "A & B" gives "a--b".
std::string HeadingAnchor(std::string_view heading) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!heading.empty() && blank(heading.front())) heading.remove_prefix(1);
    while (!heading.empty() && blank(heading.back())) heading.remove_suffix(1);
    std::string anchor;
    for (char c : heading) {
        // Where char is signed, bytes of characters beyond ASCII are negative; the test against
        // 0x80 needs the unsigned value.
        const auto byte = static_cast<unsigned char>(c);
        if (c >= 'A' && c <= 'Z')
            anchor += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || byte >= 0x80)
            anchor += c;
        else if (blank(c))
            anchor += '-';
    }
    return anchor;
}

// Each call takes a name for good, so a heading is to be passed once, in document order. After
// "Notes 1" and "Notes", a second "Notes" finds "notes" taken, tries "notes-1", finds that taken
// too and gets "notes-2". A heading with nothing left to keep gives an empty anchor, and the next
// such one gets "-1".
std::string HelpAnchors::Unique(std::string_view title) {
    const std::string base = HeadingAnchor(title);
    std::string anchor = base;
    if (anchors_.contains(anchor)) {
        // A new entry starts at 0. The reference writes the count back into the map, where the
        // next equal heading goes on from it.
        int& n = nextSuffix_[base];
        do anchor = base + "-" + std::to_string(++n);
        while (anchors_.contains(anchor));
    }
    anchors_.insert(anchor);
    return anchor;
}

}  // namespace orvane
