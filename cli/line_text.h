#pragma once

#include <string>
#include <string_view>

namespace orvane {

// A command line from a script or a terminal is read as the window would have it typed, with
// two allowances for text that no key of the window types: a tab counts as a space, and a line
// that is blank (empty, or only spaces, tabs, carriage returns, vertical tabs and form feeds)
// is no command at all and is skipped.
bool IsBlankLine(std::string_view line);
void TabsToSpaces(std::string& line);

}  // namespace orvane
