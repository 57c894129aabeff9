#include "cli/history_file.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "files/file_error.h"
#include "files/file_lock.h"
#include "files/file_size_signal_block.h"
#include "files/native_file.h"
#include "files/regular_file_reader.h"
#include "files/user_file_writer.h"

namespace orvane {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, const std::error_code& error) {
    throw std::runtime_error(std::string(what) + " " + path.string() + ": " + error.message());
}

// The file a write to `path` goes to: where links lead, if they may be followed; a regular file
// or none.
std::string WriteTarget(const std::filesystem::path& path) {
    std::string target;
    native::FileStatus status;
    std::error_code error = native::FollowLinks(path.string(), target);
    if (!error) error = native::StatusOf(target, status);
    if (!error && status.kind == native::FileStatus::Kind::Folder) error = ErrnoError(EISDIR);
    if (!error && status.kind == native::FileStatus::Kind::Other) error = FileError::NotRegularFile;
    if (error) Fail("cannot write", path, error);
    return target;
}

// Whether the open file, `size` bytes long, ends in a line without its line feed.
bool EndsWithoutLineFeed(native::File& file, std::uint64_t size) {
    char last = '\n';
    std::size_t got = 0;
    return size > 0 && !file.Seek(size - 1) && !file.Read(&last, 1, got) && got == 1 && last != '\n';
}

}  // namespace

std::vector<std::string> HistoryFile::Entries(std::string_view text, bool cut) {
    if (cut) {
        // The first line is a piece of a line: it goes.
        std::size_t firstEnd = text.find('\n');
        text.remove_prefix(firstEnd == std::string_view::npos ? text.size() : firstEnd + 1);
    }
    if (text.empty()) return {};
    if (text.back() == '\n') text.remove_suffix(1);
    // From the newest back, so that a file of many short lines costs only the lines kept.
    std::vector<std::string> entries;
    for (std::size_t end = text.size(); entries.size() < MaxEntries;) {
        const std::size_t newline = end == 0 ? std::string_view::npos : text.rfind('\n', end - 1);
        const std::size_t start = newline == std::string_view::npos ? 0 : newline + 1;
        if (end - start <= MaxEntryBytes) entries.emplace_back(text.substr(start, end - start));
        if (newline == std::string_view::npos) break;
        end = newline;
    }
    std::reverse(entries.begin(), entries.end());
    return entries;
}

std::vector<std::string> HistoryFile::Load() const {
    // Only where links may be followed: as root in a folder that another user may write, a link
    // there must not offer the lines of a file of root's.
    std::string target;
    std::error_code error = native::FollowLinks(path_.string(), target);
    bool cut = false;
    std::optional<std::string> bytes;
    if (!error) bytes = ReadRegularFileEnd(target, MaxFileBytes, cut, error);
    if (!bytes) {
        if (error == std::errc::no_such_file_or_directory) return {};
        Fail("cannot read", path_, error);
    }
    return Entries(*bytes, cut);
}

void HistoryFile::Append(const std::string& line) const {
    if (line.size() > MaxEntryBytes || line.find('\n') != std::string::npos) return;
    FileSizeSignalBlock fileSizeSignal;
    // Without the lock (a folder that takes no new file, a lock file that is no file) the line is
    // added all the same: only a copy adding at this very moment is not kept apart.
    FileLock lock;
    lock.Acquire(path_.string() + ".lock");

    const std::string target = WriteTarget(path_);
    native::File file;
    std::uint64_t before = 0, after = 0;
    std::error_code error = file.OpenToAppend(target);
    if (!error) error = file.Size(before);
    if (!error) {
        // A file whose last line lacks its line feed (a write cut short) keeps that line apart.
        const std::string entry = (EndsWithoutLineFeed(file, before) ? "\n" : "") + line + '\n';
        error = file.WriteAll(entry.data(), entry.size());
        if (error) file.Truncate(before);  // a line cut short would join the next one
    }
    if (!error) error = file.Size(after);
    if (std::error_code closed = file.Close(); !error) error = closed;
    if (error) Fail("cannot write", path_, error);
    if (after > MaxFileBytes) Compact();
}

// Writes the file anew with the newest entries that fit in half its largest size, so that this
// happens once in many lines.
void HistoryFile::Compact() const {
    std::vector<std::string> entries = Load();
    std::size_t kept = 0, bytes = 0;
    while (kept < entries.size() && bytes + entries[entries.size() - 1 - kept].size() + 1 <= MaxFileBytes / 2)
        bytes += entries[entries.size() - 1 - kept++].size() + 1;
    entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kept));
    const std::error_code error = WriteUserFile(path_.string(), bytes, [&entries](FileOutput& output) {
        for (const std::string& entry : entries) {
            output.Put(entry);
            output.Put("\n");
        }
    });
    if (error) Fail("cannot write", path_, error);
}

}  // namespace orvane
