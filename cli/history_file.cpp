#include "cli/history_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "files/file_error.h"
#include "files/regular_file_reader.h"
#include "files/user_file_writer.h"

namespace orvane {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const std::error_code& error) {
    throw std::runtime_error("cannot write " + path.string() + ": " + error.message());
}

// Holds an exclusive lock on a file for as long as it lives.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ < 0) Fail(path, ErrnoError(errno));
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd_);
            Fail(path, ErrnoError(error));
        }
    }
    ~FileLock() { ::close(fd_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

}  // namespace

std::vector<std::string> HistoryFile::Load() const {
    std::vector<std::string> entries;
    std::error_code error;
    const std::optional<std::string> bytes = ReadRegularFile(path_.string(), error);
    if (!bytes) return entries;
    for (std::size_t start = 0; start < bytes->size();) {
        std::size_t end = bytes->find('\n', start);
        if (end == std::string::npos) end = bytes->size();
        entries.push_back(bytes->substr(start, end - start));
        start = end + 1;
    }
    if (entries.size() > MaxEntries) entries.erase(entries.begin(), entries.end() - MaxEntries);
    return entries;
}

void HistoryFile::Append(const std::string& line) const {
    if (line.size() > MaxEntryBytes || line.find('\n') != std::string::npos) return;
    const FileLock lock(path_.string() + ".lock");

    std::vector<std::string> entries = Load();
    entries.push_back(line);
    const std::size_t first = entries.size() > MaxEntries ? entries.size() - MaxEntries : 0;
    std::string bytes;
    for (std::size_t i = first; i < entries.size(); ++i) bytes += entries[i] + '\n';

    // The lines typed may be private: a new file is the user's alone, and the rewrite keeps that.
    const int created = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (created < 0) Fail(path_, ErrnoError(errno));
    ::close(created);
    const std::error_code error = WriteUserFile(path_.string(), bytes.size(), [&](FileOutput& out) { out.Put(bytes); });
    if (error) Fail(path_, error);
}

}  // namespace orvane
