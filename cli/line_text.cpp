/*
 * Detects blank lines and replaces tabs in place.
 */
#include "cli/line_text.h"

#include <algorithm>

namespace orvane {

bool IsBlankLine(std::string_view line) {
    // Empty text also gives npos, hence true.
    return line.find_first_not_of(" \t\r\v\f") == std::string_view::npos;
}

void TabsToSpaces(std::string& line) {
    std::replace(line.begin(), line.end(), '\t', ' ');
}

}  // namespace orvane
