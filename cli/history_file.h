#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace orvane {

// The command lines typed at orvane-cli, kept between runs in a file of the user's Orvane
// folder, one line per entry, oldest first. The file holds at most MaxEntries lines. Each new
// line is added under a lock on a file beside it, by writing the whole file anew under a
// temporary name and renaming it over the old one: the file is always whole, and two copies of
// orvane-cli typing at once each add their lines to what the other wrote.
class HistoryFile {
public:
    static constexpr std::size_t MaxEntries = 1000;
    // Longer lines stay in the running program's history but are not kept in the file.
    static constexpr std::size_t MaxEntryBytes = 4096;

    explicit HistoryFile(std::filesystem::path path) : path_(std::move(path)) {}

    // The entries of the file; none when it does not exist or cannot be read.
    std::vector<std::string> Load() const;
    // Adds a line as the newest entry, dropping the oldest beyond MaxEntries. Throws
    // std::runtime_error naming the file when it cannot be written.
    void Append(const std::string& line) const;

private:
    std::filesystem::path path_;
};

}  // namespace orvane
