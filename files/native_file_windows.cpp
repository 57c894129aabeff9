/*
 * Carries out the file calls over Windows. Names pass through WidePath to the wide calls, and an
 * opened handle is checked to be a regular file before Adopt turns it into a C library descriptor.
 * Reading, writing and seeking then use the C library, while size and status are asked of the
 * handle beneath. Errors thus come from two places, errno and GetLastError, and the latter is
 * mapped to errno numbers. Reserving room, setting permissions and setting an owner succeed here
 * without doing anything.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#undef ReplaceFile  // windows.h makes it ReplaceFileA: ours is orvane::native::ReplaceFile

#include <cerrno>
#include <random>

#include "files/file_error.h"
#include "files/native_file.h"

namespace orvane::native {
namespace {

std::error_code LastError() {
    return ErrnoError(errno);
}

// The C library's error number for what a call on Windows failed with, so that messages read as
// they do on every platform.
std::error_code WindowsError(DWORD error = GetLastError()) {
    // The default argument is read where the function is called, so no other Windows call may come
    // between the failure and this one.
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return ErrnoError(ENOENT);
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return ErrnoError(EACCES);
        case ERROR_WRITE_PROTECT:
            return ErrnoError(EROFS);
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return ErrnoError(EEXIST);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ErrnoError(ENOSPC);
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return ErrnoError(EINVAL);
        case ERROR_FILENAME_EXCED_RANGE:
            return ErrnoError(ENAMETOOLONG);
        case ERROR_DIRECTORY:
            return ErrnoError(ENOTDIR);
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ErrnoError(ENOMEM);
        // A code not listed above loses its own number and is reported as a plain input or output
        // error.
        default:
            return ErrnoError(EIO);
    }
}

std::wstring Decoded(UINT codePage, DWORD flags, const std::string& bytes) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    // The first call only measures. With MB_ERR_INVALID_CHARS it gives 0 for bytes that are not
    // valid UTF-8, and the empty result tells WidePath to try the code page. As the size is passed
    // along, no terminating zero is counted.
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, flags, bytes.data(), size, text.data(), length);
    return text;
}

std::string Utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // Measured first and then converted, as in Decoded.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

bool StartsWith(const std::wstring& text, const wchar_t* start) {
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not searched.
    return text.rfind(start, 0) == 0;
}

// The path as Windows' wide calls take it: UTF-8 where the bytes are valid UTF-8 (names from a
// dialog, from orvane-cli's input), else the system's code page (names typed in the window);
// made whole against the working folder as Windows makes it (separators, "..", a drive's own
// working folder), then given the \\?\ start that lifts the limit of 260 characters. Names of
// devices ("NUL", "\\.\COM1") keep their device form.
std::wstring WidePath(const std::string& path) {
    // A lone byte E9, an accented letter in some code pages, is not valid UTF-8 and so falls
    // through to the next line.
    std::wstring wide = Decoded(CP_UTF8, MB_ERR_INVALID_CHARS, path);
    if (wide.empty()) wide = Decoded(CP_ACP, 0, path);
    // A path that has such a start already is passed on as it stands; a second one would spoil it.
    if (StartsWith(wide, L"\\\\?\\") || StartsWith(wide, L"\\\\.\\")) return wide;
    // Without a buffer the length includes the terminating zero, while the call that fills the
    // buffer leaves it out: for "C:\a" they give 5 and 4.
    const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (length == 0) return wide;
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
    // A result that no longer fits means the working folder changed between the two calls; the
    // path then goes on without the long form.
    if (written == 0 || written >= length) return wide;
    full.resize(written);
    if (StartsWith(full, L"\\\\.\\") || StartsWith(full, L"\\\\?\\")) return full;
    // A network path trades its two backslashes for the long start: "\\server\share" becomes
    // "\\?\UNC\server\share". A path on a drive just gets the start put before it, as "\\?\C:\a".
    if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

bool IsDevicePath(const std::wstring& path) {
    return StartsWith(path, L"\\\\.\\");
}

// Seconds since 1970 of a time in Windows' units (100 ns since 1601).
std::int64_t UnixSeconds(const FILETIME& time) {
    // Ten million ticks make a second, so 116444736000000000 ticks are 11644473600 seconds and
    // give 0, the start of 1970. The subtraction is signed, so earlier times come out negative.
    const std::uint64_t ticks = (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    constexpr std::int64_t From1601To1970 = 11644473600;
    return static_cast<std::int64_t>(ticks / 10000000) - From1601To1970;
}

FileStatus StatusFrom(DWORD attributes, std::uint64_t size, const FILETIME& written) {
    FileStatus status;
    // Folders are tested first, so a link to a folder or a junction counts as a folder, while a
    // link to a file is Other.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        status.kind = FileStatus::Kind::Folder;
    else if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        status.kind = FileStatus::Kind::Other;
    else
        status.kind = FileStatus::Kind::Regular;
    // Only the read-only attribute is looked at: 0444 with it, 0666 without. Owner, group and
    // `ours` keep their defaults.
    status.permissions = (attributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    status.size = size;
    status.modifiedAt = UnixSeconds(written);
    return status;
}

// What the open file is, by its handle. A console, a pipe or a device is no regular file.
std::error_code StatusOfHandle(HANDLE handle, FileStatus& status) {
    status = {};
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        status.kind = FileStatus::Kind::Other;
        return {};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info)) return WindowsError();
    status = StatusFrom(info.dwFileAttributes, (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
                        info.ftLastWriteTime);
    status.links = info.nNumberOfLinks;
    return {};
}

// Refuses an open file that is no regular file.
std::error_code CheckRegular(HANDLE handle) {
    FileStatus status;
    if (std::error_code error = StatusOfHandle(handle, status)) return error;
    if (status.kind == FileStatus::Kind::Folder) return ErrnoError(EISDIR);
    if (status.kind != FileStatus::Kind::Regular) return FileError::NotRegularFile;
    return {};
}

HANDLE Open(const std::string& path, DWORD access, DWORD disposition, DWORD flags = FILE_ATTRIBUTE_NORMAL) {
    // Sharing all three ways lets other programs read, write, rename or delete the file while it
    // is open here.
    return CreateFileW(WidePath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       disposition, flags, nullptr);
}

}  // namespace

std::error_code StatusOf(const std::string& path, FileStatus& status) {
    status = {};
    const std::wstring wide = WidePath(path);
    // A device is answered by its name alone and never opened.
    if (IsDevicePath(wide)) {
        status.kind = FileStatus::Kind::Other;
        return {};
    }
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = GetLastError();
        // Nothing of that name is no error: `status` was reset above and says Missing.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? std::error_code() : WindowsError(error);
    }
    status = StatusFrom(data.dwFileAttributes, (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow,
                        data.ftLastWriteTime);
    if (status.kind == FileStatus::Kind::Regular) {
        // Only the file itself tells how many names it has; opening it to ask reads nothing.
        HANDLE handle =
            CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        // Failing to open the file is not reported; the count of links then stays at 1.
        if (handle != INVALID_HANDLE_VALUE) {
            BY_HANDLE_FILE_INFORMATION info{};
            if (GetFileInformationByHandle(handle, &info)) status.links = info.nNumberOfLinks;
            CloseHandle(handle);
        }
    }
    return {};
}

std::error_code StatusOfName(const std::string& path, FileStatus& status) {
    return StatusOf(path, status);
}

std::error_code ForEachName(const std::string& folder, const std::function<void(std::string_view name)>& take) {
    std::wstring pattern = WidePath(folder);
    // The search wants a pattern and not a folder: "\\?\C:\d" becomes "\\?\C:\d\*", and a drive's
    // root already has its backslash.
    if (!pattern.empty() && pattern.back() != L'\\') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return WindowsError();
    do {
        const std::wstring_view name = found.cFileName;
        // The converted text lives only for this call, so `take` must copy a name that it keeps.
        if (name != L"." && name != L"..") take(Utf8(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return {};
}

bool MayWrite(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    // A missing file gives false, as does one marked read-only. Access lists are not asked.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_READONLY);
}

// Windows resolves its links itself, and a save replaces a link rather than its target.
std::error_code FollowLinks(const std::string& path, std::string& target) {
    target = path;
    return {};
}

int File::CloseHandle(int handle) {
    // Closes the Windows handle beneath the descriptor as well, so that one must not be closed
    // separately.
    return _close(handle);
}

namespace {

// Makes the open file `handle`, once it is known to be a regular file, the C library's
// descriptor `descriptor`, which then owns it. Closes the handle on a failure.
std::error_code Adopt(HANDLE handle, int flags, int& descriptor) {
    // Takes the result of a failed open too, so callers pass it on without testing it first.
    if (handle == INVALID_HANDLE_VALUE) return WindowsError();
    if (std::error_code error = CheckRegular(handle)) {
        ::CloseHandle(handle);
        return error;
    }
    // Without _O_BINARY the C library would write each "\n" as "\r\n" and take a Ctrl-Z as the end
    // when reading.
    descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (descriptor >= 0) return {};
    ::CloseHandle(handle);
    return ErrnoError(EMFILE);
}

}  // namespace

std::error_code File::OpenToRead(const std::string& path) {
    return Adopt(Open(path, GENERIC_READ, OPEN_EXISTING), _O_RDONLY, handle_);
}

std::error_code File::CreateNew(const std::string& path, bool) {
    // The flag for a private file has no effect here; an existing name fails with EEXIST.
    return Adopt(Open(path, GENERIC_WRITE, CREATE_NEW), 0, handle_);
}

std::error_code File::OpenToWrite(const std::string& path) {
    return Adopt(Open(path, GENERIC_WRITE, OPEN_EXISTING), 0, handle_);
}

std::error_code File::OpenToAppend(const std::string& path) {
    // OPEN_ALWAYS makes the file when it is missing. FILE_APPEND_DATA without the general right to
    // write lets the handle only add to the end.
    return Adopt(Open(path, GENERIC_READ | FILE_APPEND_DATA, OPEN_ALWAYS), _O_APPEND, handle_);
}

std::error_code File::CreateUnnamed() {
    std::wstring folder(MAX_PATH + 1, L'\0');
    const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
    // On success the length leaves out the terminating zero, so the text is cut to it; a length
    // beyond the buffer would be the room needed.
    if (length == 0 || length > folder.size()) return WindowsError();
    folder.resize(length);
    std::random_device random;
    // Removed by Windows when the last handle goes, however the program ends.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring path = folder + L".orvane-spool-" + std::to_wstring(random());
        // Sharing is 0, so nothing else can open the file meanwhile. The name goes through UTF-8
        // because WidePath takes bytes.
        HANDLE handle = CreateFileW(WidePath(Utf8(path)).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        // Only a name already taken is tried again, with a new number and at most 100 times. Any
        // other failure goes to Adopt, which reports it.
        if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) continue;
        return Adopt(handle, 0, handle_);
    }
    return ErrnoError(EEXIST);
}

std::error_code File::Size(std::uint64_t& size) {
    LARGE_INTEGER value{};
    // The handle is only borrowed from the descriptor and must not be closed here.
    if (!GetFileSizeEx(reinterpret_cast<HANDLE>(_get_osfhandle(handle_)), &value)) return WindowsError();
    size = static_cast<std::uint64_t>(value.QuadPart);
    return {};
}

std::error_code File::Read(char* buffer, std::size_t size, std::size_t& got) {
    // _read counts in 32 bits and returns an int, so one call asks for at most 1 GiB. A caller
    // wanting 3 GiB gets a part and must read on until `got` is 0.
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
        // Written in pieces of at most 1 GiB, as the count returned is an int: 2.5 GiB take at
        // least three turns.
        int count = _write(handle_, bytes, static_cast<unsigned>(size > 1u << 30 ? 1u << 30 : size));
        if (count < 0) return LastError();
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return {};
}

std::error_code File::Reserve(std::uint64_t) {
    // Nothing is set aside here, so a full disk first shows in WriteAll.
    return {};
}

std::error_code File::Truncate(std::uint64_t size) {
    // Unlike its neighbours, _chsize_s returns the error number itself.
    int error = _chsize_s(handle_, static_cast<__int64>(size));
    return error ? ErrnoError(error) : std::error_code();
}

std::error_code File::SetPermissions(unsigned) {
    return {};
}

std::error_code File::Status(FileStatus& status) {
    return StatusOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(handle_)), status);
}

// Windows keeps owners in security descriptors that a new file inherits from its folder.
std::error_code File::SetOwner(unsigned, unsigned) {
    return {};
}

std::error_code File::Sync() {
    return _commit(handle_) == 0 ? std::error_code() : LastError();
}

std::string PathBeside(const std::string& path, const std::string& name) {
    // The colon counts as a separator, so "C:a.txt" and "b.txt" give "C:b.txt", still in that
    // drive's working folder.
    std::size_t separator = path.find_last_of("/\\:");
    return separator == std::string::npos ? name : path.substr(0, separator + 1) + name;
}

std::error_code ReplaceFile(const std::string& from, const std::string& to) {
    // MOVEFILE_COPY_ALLOWED is left out, so a move to another drive fails instead of becoming a
    // copy. With write-through the call returns only once the move has reached the disk.
    if (MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return WindowsError();
}

void RemoveFile(const std::string& path) {
    // As on POSIX, the result is dropped.
    DeleteFileW(WidePath(path).c_str());
}

}  // namespace orvane::native
