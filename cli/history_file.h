#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The command lines typed at orvane-cli, kept between runs in a file of the user's Orvane
// folder, one line per entry, oldest first.
//
// Each new line is added to the end of the file, under a lock on a file beside it, so that two
// copies of orvane-cli typing at once each add their lines to what the other wrote. Once the
// file grows past MaxFileBytes it is written anew with its newest entries only (through a
// temporary file renamed over it, or in place where it must, as any file of the user's), so its
// size stays bounded and a line costs one short write. The file is looked at before it is
// opened: only a regular file, or a link to one, is read or written.
class HistoryFile {
public:
    // The most entries that Load returns.
    static constexpr std::size_t MaxEntries = 1000;
    // Longer lines stay in the running program's history but are not kept in the file.
    static constexpr std::size_t MaxEntryBytes = 4096;
    // The most of the file that is read, and the size past which it is written anew.
    static constexpr std::size_t MaxFileBytes = 256 * 1024;

    explicit HistoryFile(std::filesystem::path path) : path_(std::move(path)) {}

    // The newest entries of the file, at most MaxEntries from its last MaxFileBytes bytes; none
    // when it does not exist. Throws std::runtime_error naming the file when it exists but cannot
    // be read: a FIFO, a folder, a device, a file without read permission.
    std::vector<std::string> Load() const;
    // Adds a line as the newest entry. Throws std::runtime_error naming the file when it
    // cannot be written.
    void Append(const std::string& line) const;

    // The entries of a history file's text (its end, where `cut` says the start is missing),
    // newest MaxEntries at most. The text's last line counts even without a line feed.
    static std::vector<std::string> Entries(std::string_view text, bool cut);

private:
    void Compact() const;

    std::filesystem::path path_;
};

}  // namespace orvane
