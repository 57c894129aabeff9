#pragma once

#include <string>
#include <vector>

namespace orvane {

// Writes transcript lines to `path`, each followed by CR LF, bytes unchanged, with the care
// that files/user_file_writer.h describes: a failed save leaves an existing file as it was.
// Throws SaveError naming the file when it cannot be written.
void WriteTranscriptFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace orvane
