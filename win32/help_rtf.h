#pragma once

// The help document's blocks (window/help_markdown.h) as the rich text that Orvane.exe's help
// window shows: RTF for a rich edit control, with where each heading begins and where each link
// lies in the text as the control counts it (UTF-16 characters, a paragraph's end one).

#include <functional>
#include <string>
#include <vector>

#include "window/help_markdown.h"

namespace orvane::win32 {

struct HelpText {
    struct Heading {
        std::wstring title;
        std::string anchor;  // unique in the document (HelpAnchors)
        int level = 1;
        long position = 0;
    };
    struct Link {
        long start = 0, end = 0;
        std::string href;
    };
    std::string rtf;
    std::vector<Heading> headings;
    std::vector<Link> links;
};

// The width of a table cell's text in twips, in the document's font, bold for a header cell.
using CellWidth = std::function<int(const std::wstring& text, bool bold)>;

// `face` and `points` are the document's font; code is drawn in a fixed-pitch font.
HelpText BuildHelpText(const std::vector<HelpBlock>& blocks, const std::wstring& face, int points,
                       const CellWidth& cellWidth);

}  // namespace orvane::win32
