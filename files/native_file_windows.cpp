#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#undef ReplaceFile  // windows.h makes it ReplaceFileA: ours is orvane::native::ReplaceFile

#include <cerrno>

#include "files/file_error.h"
#include "files/native_file.h"

namespace orvane::native {
namespace {

std::error_code LastError() {
    return ErrnoError(errno);
}

std::error_code CheckRegular(int handle) {
    struct _stat64 info {};
    if (_fstat64(handle, &info) != 0) return LastError();
    if (info.st_mode & _S_IFDIR) return ErrnoError(EISDIR);
    if (!(info.st_mode & _S_IFREG)) return FileError::NotRegularFile;
    return {};
}

}  // namespace

std::error_code StatusOf(const std::string& path, FileStatus& status) {
    struct _stat64 info {};
    status = {};
    if (_stat64(path.c_str(), &info) != 0) return errno == ENOENT ? std::error_code() : LastError();
    if (info.st_mode & _S_IFREG)
        status.kind = FileStatus::Kind::Regular;
    else if (info.st_mode & _S_IFDIR)
        status.kind = FileStatus::Kind::Folder;
    else
        status.kind = FileStatus::Kind::Other;
    status.links = static_cast<unsigned>(info.st_nlink);
    status.permissions = info.st_mode & 0777;
    status.size = static_cast<std::uint64_t>(info.st_size);
    return {};
}

bool MayWrite(const std::string& path) {
    return _access(path.c_str(), 2) == 0;
}

// Windows resolves its links itself, and a save replaces a link rather than its target.
std::error_code FollowLinks(const std::string& path, std::string& target) {
    target = path;
    return {};
}

int File::CloseHandle(int handle) {
    return _close(handle);
}

std::error_code File::OpenToRead(const std::string& path) {
    handle_ = _open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (handle_ < 0) return LastError();
    if (std::error_code error = CheckRegular(handle_)) {
        Close();
        return error;
    }
    return {};
}

// _O_EXCL is honoured by the C runtime's _open, unlike the "x" of fopen in some runtimes.
std::error_code File::CreateNew(const std::string& path, bool) {
    handle_ = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    return handle_ < 0 ? LastError() : std::error_code();
}

std::error_code File::OpenToWrite(const std::string& path) {
    handle_ = _open(path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
    if (handle_ < 0) return LastError();
    if (std::error_code error = CheckRegular(handle_)) {
        Close();
        return error;
    }
    return {};
}

std::error_code File::OpenToAppend(const std::string& path) {
    handle_ = _open(path.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (handle_ < 0) return LastError();
    if (std::error_code error = CheckRegular(handle_)) {
        Close();
        return error;
    }
    return {};
}

std::error_code File::Size(std::uint64_t& size) {
    struct _stat64 info {};
    if (_fstat64(handle_, &info) != 0) return LastError();
    size = static_cast<std::uint64_t>(info.st_size);
    return {};
}

std::error_code File::Read(char* buffer, std::size_t size, std::size_t& got) {
    int count = _read(handle_, buffer, static_cast<unsigned>(size > 1u << 30 ? 1u << 30 : size));
    if (count < 0) return LastError();
    got = static_cast<std::size_t>(count);
    return {};
}

std::error_code File::Seek(std::uint64_t offset) {
    return _lseeki64(handle_, static_cast<__int64>(offset), SEEK_SET) < 0 ? LastError() : std::error_code();
}

std::error_code File::WriteAll(const char* bytes, std::size_t size) {
    while (size > 0) {
        int count = _write(handle_, bytes, static_cast<unsigned>(size > 1u << 30 ? 1u << 30 : size));
        if (count < 0) return LastError();
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return {};
}

std::error_code File::Reserve(std::uint64_t) {
    return {};
}

std::error_code File::Truncate(std::uint64_t size) {
    int error = _chsize_s(handle_, static_cast<__int64>(size));
    return error ? ErrnoError(error) : std::error_code();
}

std::error_code File::SetPermissions(unsigned) {
    return {};
}

std::error_code File::Status(FileStatus& status) {
    struct _stat64 info {};
    if (_fstat64(handle_, &info) != 0) return LastError();
    status = {};
    status.kind = (info.st_mode & _S_IFREG) ? FileStatus::Kind::Regular : FileStatus::Kind::Other;
    status.links = static_cast<unsigned>(info.st_nlink);
    status.permissions = info.st_mode & 0777;
    status.size = static_cast<std::uint64_t>(info.st_size);
    return {};
}

// Windows keeps owners in security descriptors that a new file inherits from its folder.
std::error_code File::SetOwner(unsigned, unsigned) {
    return {};
}

std::error_code File::Sync() {
    return _commit(handle_) == 0 ? std::error_code() : LastError();
}

std::string PathBeside(const std::string& path, const std::string& name) {
    std::size_t separator = path.find_last_of("/\\:");
    return separator == std::string::npos ? name : path.substr(0, separator + 1) + name;
}

std::error_code ReplaceFile(const std::string& from, const std::string& to) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    switch (GetLastError()) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return ErrnoError(EACCES);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ErrnoError(ENOENT);
        case ERROR_DISK_FULL:
            return ErrnoError(ENOSPC);
        default:
            return ErrnoError(EIO);
    }
}

void RemoveFile(const std::string& path) {
    _unlink(path.c_str());
}

}  // namespace orvane::native
