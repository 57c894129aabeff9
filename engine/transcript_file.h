#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/transcript_buffer.h"
#include "files/user_file_writer.h"

namespace orvane {

// Writes a transcript to `path`, each line followed by CR LF, bytes unchanged, with the care
// that files/user_file_writer.h describes: a failed save leaves an existing file as it was.
// Throws SaveError naming the file when it cannot be written.
void WriteTranscriptFile(const std::string& path, const TranscriptBuffer& transcript);
void WriteTranscriptFile(const std::string& path, const std::vector<std::string>& lines);
// The same for a transcript kept elsewhere: `content` puts its `size` bytes, each line already
// followed by CR LF, and may throw std::system_error when they cannot be had.
void WriteTranscriptFile(const std::string& path, std::uint64_t size, const std::function<void(FileOutput&)>& content);

}  // namespace orvane
