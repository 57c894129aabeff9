/*
 * Saves a transcript held as blocks, as lines or behind a callback. Each overload passes the total
 * byte count to WriteUserFile ahead of the bytes themselves, which a callback then puts into the
 * output. The resulting error code goes to ThrowIfFailed, which does nothing on success and
 * otherwise throws SaveError.
 */
#include "engine/transcript_file.h"

#include <cstdint>
#include <system_error>

#include "engine/errors.h"
#include "engine/messages.h"
#include "files/user_file_writer.h"

namespace orvane {
namespace {

// The name as the user gave it, a NUL byte in it written as \0 so that the message shows all of it.
std::string VisibleName(const std::string& path) {
    std::string name;
    for (char c : path) {
        if (c == '\0')
            name += "\\0";
        else
            name += c;
    }
    return name;
}

void ThrowIfFailed(const std::string& path, std::error_code error) {
    if (error) throw SaveError(text::CannotCreateFile(VisibleName(path), error.message()));
}

}  // namespace

void WriteTranscriptFile(const std::string& path, const TranscriptBuffer& transcript) {
    std::uint64_t size = 0;
    for (const std::string& block : transcript.blocks()) size += block.size();
    ThrowIfFailed(path, WriteUserFile(path, size, [&transcript](FileOutput& output) {
                      for (const std::string& block : transcript.blocks()) output.Put(block);
                  }));
}

void WriteTranscriptFile(const std::string& path, const std::vector<std::string>& lines) {
    std::uint64_t size = 0;
    // The 2 stands for the CR LF put after each line: the lines "ab" and "" make 4 + 2 = 6 bytes.
    for (const std::string& line : lines) size += line.size() + 2;
    ThrowIfFailed(path, WriteUserFile(path, size, [&lines](FileOutput& output) {
                      for (const std::string& line : lines) {
                          output.Put(line);
                          output.Put("\r\n");
                      }
                  }));
}

void WriteTranscriptFile(const std::string& path, std::uint64_t size, const std::function<void(FileOutput&)>& content) {
    std::error_code error;
    // An exception that `content` lets out through WriteUserFile is reduced to its code, so it
    // reaches the caller as a SaveError naming the file, like a returned error.
    try {
        error = WriteUserFile(path, size, content);
    } catch (const std::system_error& failure) {
        error = failure.code();
    }
    ThrowIfFailed(path, error);
}

}  // namespace orvane
