#include "files/user_file_writer.h"

#include <cerrno>
#include <chrono>
#include <random>
#include <vector>

#include "files/file_error.h"
#include "files/file_size_signal_block.h"
#include "files/interrupt_cleanup.h"
#include "files/native_file.h"

namespace orvane {
namespace {

using Kind = native::FileStatus::Kind;

constexpr std::size_t BufferSize = 1 << 16;

class BufferedOutput final : public FileOutput {
public:
    explicit BufferedOutput(native::File& file) : file_(file) { buffer_.reserve(BufferSize); }

    void Put(std::string_view bytes) override {
        if (buffer_.size() + bytes.size() > BufferSize) Flush();
        if (bytes.size() >= BufferSize)
            Write(bytes);
        else
            buffer_.append(bytes);
    }

    // Writes what is left; returns the first failure.
    std::error_code Finish() {
        Flush();
        return error_;
    }
    std::uint64_t written() const { return written_; }

private:
    void Flush() {
        Write(buffer_);
        buffer_.clear();
    }
    void Write(std::string_view bytes) {
        if (error_ || bytes.empty()) return;
        error_ = file_.WriteAll(bytes.data(), bytes.size());
        written_ += bytes.size();
    }

    native::File& file_;
    std::string buffer_;
    std::error_code error_;
    std::uint64_t written_ = 0;
};

constexpr std::string_view TemporaryPrefix = ".orvane-";
constexpr std::string_view TemporaryLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t RandomLetters = 10;
constexpr std::int64_t StaleTemporarySeconds = 60 * 60;

// A name nobody can guess, short enough to fit beside a name of any length the file system takes.
std::string RandomName() {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, TemporaryLetters.size() - 1);
    std::string name(TemporaryPrefix);
    for (std::size_t i = 0; i < RandomLetters; ++i) name += TemporaryLetters[letter(random)];
    return name;
}

// The temporary file, removed when it goes unless it has taken the target's place.
class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile() {
        if (path_.empty()) return;
        if (file.isOpen()) file.Close();  // Windows removes no file that is still open
        native::RemoveFile(path_);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    std::error_code Create(const std::string& target, bool privateFile) {
        std::error_code error;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string path = native::PathBeside(target, RandomName());
            InterruptsHeld held;  // the file is removed on an interrupt from its first moment
            error = file.CreateNew(path, privateFile);
            if (!error) {
                path_ = path;
                removedOnInterrupt_.Remember(path);
            }
            if (error != std::errc::file_exists) break;
        }
        return error;
    }
    std::error_code MoveTo(const std::string& target) {
        std::error_code error = native::ReplaceFile(path_, target);
        if (!error) {
            path_.clear();
            removedOnInterrupt_.Forget();
        }
        return error;
    }

    native::File file;

private:
    std::string path_;
    RemovedOnInterrupt removedOnInterrupt_;
};

std::error_code WriteContent(native::File& file, const std::function<void(FileOutput&)>& content,
                             std::uint64_t& written) {
    BufferedOutput output(file);
    content(output);
    std::error_code error = output.Finish();
    written = output.written();
    return error;
}

std::error_code SyncAndClose(native::File& file) {
    std::error_code error = file.Sync();
    std::error_code closed = file.Close();
    return error ? error : closed;
}

// Overwrites the file where it stands, once its room is sure.
std::error_code WriteInPlace(const std::string& target, std::uint64_t size,
                             const std::function<void(FileOutput&)>& content) {
    native::File file;
    std::uint64_t written = 0;
    if (std::error_code error = file.OpenToWrite(target)) return error;
    if (std::error_code error = file.Reserve(size)) return error;
    if (std::error_code error = WriteContent(file, content, written)) return error;
    if (std::error_code error = file.Truncate(written)) return error;
    return SyncAndClose(file);
}

// Gives the new file the owner and group of the file it replaces, where they differ (a file of
// another user that ours may write, a folder that gives new files its own group).
std::error_code KeepOwner(native::File& file, const native::FileStatus& replaced) {
    native::FileStatus created;
    if (std::error_code error = file.Status(created)) return error;
    if (created.owner == replaced.owner && created.group == replaced.group) return {};
    return file.SetOwner(replaced.owner, replaced.group);
}

// Writes a new file beside the target and renames it over the target. `inPlaceInstead` tells
// that the target is to be written in place: the folder takes no new file, or the new file
// could not be given the target's owner.
std::error_code Replace(const std::string& target, const native::FileStatus& status,
                        const std::function<void(FileOutput&)>& content, bool& inPlaceInstead) {
    bool exists = status.kind == Kind::Regular;
    TemporaryFile temporary;
    // Private while it is written when it replaces a file; the old file's bits follow.
    if (std::error_code error = temporary.Create(target, exists)) {
        inPlaceInstead = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
        return error;
    }
    if (exists) {
        if (std::error_code error = KeepOwner(temporary.file, status)) {
            inPlaceInstead = true;
            return error;
        }
    }
    std::uint64_t written = 0;
    if (std::error_code error = WriteContent(temporary.file, content, written)) return error;
    if (exists)
        if (std::error_code error = temporary.file.SetPermissions(status.permissions)) return error;
    if (std::error_code error = SyncAndClose(temporary.file)) return error;
    return temporary.MoveTo(target);
}

// What saves in the folder of `target` left that were ended by SIGKILL or a power cut: our
// temporary files, plain files of this user's an hour old. A younger one may be a save going on
// now, in this or another copy of the program.
void RemoveStaleTemporaryFiles(const std::string& target) {
    std::vector<std::string> found;
    native::ForEachName(native::PathBeside(target, "."), [&found](std::string_view name) {
        if (IsTemporaryFileName(name)) found.emplace_back(name);
    });
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (const std::string& name : found) {
        const std::string path = native::PathBeside(target, name);
        native::FileStatus status;
        if (!native::StatusOfName(path, status) && status.kind == Kind::Regular && status.ours &&
            now - status.modifiedAt >= StaleTemporarySeconds)
            native::RemoveFile(path);
    }
}

}  // namespace

bool IsTemporaryFileName(std::string_view name) {
    return name.size() == TemporaryPrefix.size() + RandomLetters && name.starts_with(TemporaryPrefix) &&
           name.find_first_not_of(TemporaryLetters, TemporaryPrefix.size()) == std::string_view::npos;
}

std::error_code WriteUserFile(const std::string& path, std::uint64_t size,
                              const std::function<void(FileOutput&)>& content) {
    if (path.empty() || path.find('\0') != std::string::npos) return ErrnoError(EINVAL);
    FileSizeSignalBlock fileSizeSignal;
    std::string target;
    native::FileStatus status;
    if (std::error_code error = native::FollowLinks(path, target)) return error;
    if (std::error_code error = native::StatusOf(target, status)) return error;
    if (status.kind == Kind::Folder) return ErrnoError(EISDIR);
    if (status.kind == Kind::Other) return FileError::NotRegularFile;
    bool exists = status.kind == Kind::Regular;
    if (exists && !native::MayWrite(target)) return ErrnoError(EACCES);
    RemoveStaleTemporaryFiles(target);

    if (exists && status.links > 1) return WriteInPlace(target, size, content);
    bool inPlaceInstead = false;
    std::error_code error = Replace(target, status, content, inPlaceInstead);
    if (error && inPlaceInstead && exists) return WriteInPlace(target, size, content);
    return error;
}

}  // namespace orvane
