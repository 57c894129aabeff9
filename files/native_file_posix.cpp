#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "files/file_error.h"
#include "files/native_file.h"

namespace orvane::native {
namespace {

// As many links as the kernel follows in one path.
constexpr int MaxLinks = 40;

std::error_code LastError() {
    return ErrnoError(errno);
}

FileStatus::Kind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileStatus::Kind::Regular;
    if (S_ISDIR(mode)) return FileStatus::Kind::Folder;
    return FileStatus::Kind::Other;
}

// Refuses a descriptor that is no regular file.
std::error_code CheckRegular(int handle) {
    struct stat info {};
    if (fstat(handle, &info) != 0) return LastError();
    if (S_ISDIR(info.st_mode)) return ErrnoError(EISDIR);
    if (!S_ISREG(info.st_mode)) return FileError::NotRegularFile;
    return {};
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::error_code ReadLink(const std::string& path, std::string& target) {
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) return LastError();
        if (static_cast<std::size_t>(length) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(length));
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The kernel's rule for links in shared folders (fs.protected_symlinks = 1).
bool MayFollow(const struct stat& link, const struct stat& folder) {
    bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

}  // namespace

static FileStatus StatusFrom(const struct stat& info) {
    FileStatus status;
    status.kind = KindOf(info.st_mode);
    status.links = static_cast<unsigned>(info.st_nlink);
    status.permissions = info.st_mode & 0777;
    status.size = static_cast<std::uint64_t>(info.st_size);
    status.owner = info.st_uid;
    status.group = info.st_gid;
    return status;
}

std::error_code StatusOf(const std::string& path, FileStatus& status) {
    struct stat info {};
    status = {};
    if (stat(path.c_str(), &info) != 0) return errno == ENOENT ? std::error_code() : LastError();
    status = StatusFrom(info);
    return {};
}

bool MayWrite(const std::string& path) {
    return access(path.c_str(), W_OK) == 0;
}

std::error_code FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int followed = 0;; ++followed) {
        struct stat link {};
        if (lstat(target.c_str(), &link) != 0) return errno == ENOENT ? std::error_code() : LastError();
        if (!S_ISLNK(link.st_mode)) return {};
        if (followed == MaxLinks) return ErrnoError(ELOOP);
        std::string folder = FolderOf(target);
        struct stat folderInfo {};
        if (stat(folder.c_str(), &folderInfo) != 0) return LastError();
        if (!MayFollow(link, folderInfo)) return ErrnoError(EACCES);
        std::string next;
        if (std::error_code error = ReadLink(target, next)) return error;
        target = next.starts_with('/') ? next : folder + "/" + next;
    }
}

int File::CloseHandle(int handle) {
    return close(handle);
}

std::error_code File::OpenToRead(const std::string& path) {
    // Without blocking, should a FIFO have taken the file's place since it was looked at.
    handle_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle_ < 0) return LastError();
    if (std::error_code error = CheckRegular(handle_)) {
        Close();
        return error;
    }
    return {};
}

std::error_code File::CreateNew(const std::string& path, bool privateFile) {
    handle_ = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, privateFile ? 0600 : 0666);
    return handle_ < 0 ? LastError() : std::error_code();
}

std::error_code File::OpenToWrite(const std::string& path) {
    handle_ = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle_ < 0) return errno == ENXIO ? std::error_code(FileError::NotRegularFile) : LastError();
    if (std::error_code error = CheckRegular(handle_)) {
        Close();
        return error;
    }
    return {};
}

std::error_code File::OpenToAppend(const std::string& path) {
    handle_ = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (handle_ < 0) return errno == ENXIO || errno == ELOOP ? std::error_code(FileError::NotRegularFile) : LastError();
    if (std::error_code error = CheckRegular(handle_)) {
        Close();
        return error;
    }
    return {};
}

std::error_code File::Size(std::uint64_t& size) {
    struct stat info {};
    if (fstat(handle_, &info) != 0) return LastError();
    size = static_cast<std::uint64_t>(info.st_size);
    return {};
}

std::error_code File::Read(char* buffer, std::size_t size, std::size_t& got) {
    for (;;) {
        ssize_t count = read(handle_, buffer, size);
        if (count >= 0) {
            got = static_cast<std::size_t>(count);
            return {};
        }
        if (errno != EINTR) return LastError();
    }
}

std::error_code File::Seek(std::uint64_t offset) {
    return lseek(handle_, static_cast<off_t>(offset), SEEK_SET) < 0 ? LastError() : std::error_code();
}

std::error_code File::WriteAll(const char* bytes, std::size_t size) {
    while (size > 0) {
        ssize_t count = write(handle_, bytes, size);
        if (count < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return {};
}

std::error_code File::Reserve(std::uint64_t size) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size > limit.rlim_cur)
        return ErrnoError(EFBIG);
#ifdef __linux__
    if (size > 0 && fallocate(handle_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        return LastError();
#endif
    return {};
}

std::error_code File::Truncate(std::uint64_t size) {
    return ftruncate(handle_, static_cast<off_t>(size)) == 0 ? std::error_code() : LastError();
}

std::error_code File::SetPermissions(unsigned permissions) {
    return fchmod(handle_, static_cast<mode_t>(permissions)) == 0 ? std::error_code() : LastError();
}

std::error_code File::Status(FileStatus& status) {
    struct stat info {};
    if (fstat(handle_, &info) != 0) return LastError();
    status = StatusFrom(info);
    return {};
}

std::error_code File::SetOwner(unsigned owner, unsigned group) {
    return fchown(handle_, owner, group) == 0 ? std::error_code() : LastError();
}

std::error_code File::Sync() {
    return fsync(handle_) == 0 ? std::error_code() : LastError();
}

std::string PathBeside(const std::string& path, const std::string& name) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

std::error_code ReplaceFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

void RemoveFile(const std::string& path) {
    unlink(path.c_str());
}

}  // namespace orvane::native
