#pragma once

#include <string>
#include <vector>

#include "engine/transcript_buffer.h"

namespace orvane {

// Writes a transcript to `path`, each line followed by CR LF, bytes unchanged, with the care
// that files/user_file_writer.h describes: a failed save leaves an existing file as it was.
// Throws SaveError naming the file when it cannot be written.
void WriteTranscriptFile(const std::string& path, const TranscriptBuffer& transcript);
void WriteTranscriptFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace orvane
