#pragma once

// What screen readers call the parts of the window, the same in both windows (UTF-8). A reader
// speaks an object's name and passes over its description, so a name says what the part shows.

#include <string>
#include <string_view>

namespace orvane::reader_name {

inline constexpr std::string_view CommandLine = "Command line";
inline constexpr std::string_view Transcript = "Transcript";

// Status panel `panel` (window_design.h's numbers) showing `text`, the unit panels with "held"
// while hold mode holds the pair, which the eye reads from the lowered bevel: "From unit: km,
// held", "to" for the ">>" between the units, "Last command: 10 km to m". Empty for the
// spacers, which readers are not shown.
std::string StatusPanel(int panel, std::string_view text, bool held);
bool ShownToReaders(int panel);

}  // namespace orvane::reader_name
