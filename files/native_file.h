#pragma once

// The few calls on the operating system that reading and writing a user's file need, carried
// out over POSIX (native_file_posix.cpp) or Windows (native_file_windows.cpp). Paths are the
// program's 8-bit texts. Windows is given them as UTF-16 through its wide calls, with the long
// form of a path (\\?\) so that no length short of the system's own limit fails: the bytes are
// read as UTF-8 where they are valid UTF-8, else in the system's code page. Failures come back
// as the system's error number, or FileError::NotRegularFile.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace orvane::native {

struct FileStatus {
    enum class Kind { Missing, Regular, Folder, Other };
    Kind kind = Kind::Missing;
    unsigned links = 1;        // hard links to the file
    unsigned permissions = 0;  // the read, write and execute bits
    std::uint64_t size = 0;    // in bytes, as the file system tells it
    unsigned owner = 0;        // the owning user and group (none on Windows)
    unsigned group = 0;
    bool ours = true;             // owned by the user this process runs as (always on Windows)
    std::int64_t modifiedAt = 0;  // the last change of its bytes, in seconds since 1970
};

// What `path` names, following links.
std::error_code StatusOf(const std::string& path, FileStatus& status);
// What the name `path` itself is, without following a final link (which is Kind::Other).
std::error_code StatusOfName(const std::string& path, FileStatus& status);
// Calls `take` with each name in `folder` but "." and "..".
std::error_code ForEachName(const std::string& folder, const std::function<void(std::string_view name)>& take);
// Whether this process may write the existing file `path`.
bool MayWrite(const std::string& path);

// The name that a file written to `path` must take: `path` with every symbolic link on its way
// replaced by what it leads to, link after link. A link is followed only where it cannot lead
// this process to a file that the link's owner could not change anyway, else EACCES:
// - it belongs to this user or to root, or to the owner of what it leads to (for a link that
//   leads to nothing yet, of the folder where the file would be made), so that a user who may
//   write a folder of root's (sudo -E, a shared home) cannot have root write or read root's or a
//   third user's file through a link planted there;
// - and, as the kernel's protection for links in shared folders has it (fs.protected_symlinks),
//   a link in a sticky folder that everyone may write to belongs to this user or the folder's
//   owner.
// Windows resolves its links itself: there `target` is `path`.
std::error_code FollowLinks(const std::string& path, std::string& target);

// An open file, closed when it goes.
class File {
public:
    File() = default;
    ~File();
    File(File&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool isOpen() const { return handle_ >= 0; }
    // Closes the file, reporting what a last write-back failed with.
    std::error_code Close();

    // Opens a regular file to read it, without waiting should it be a FIFO, and refuses it
    // when it is no regular file. (Look at the file first: opening a device can do something.)
    std::error_code OpenToRead(const std::string& path);
    // Creates `path`, failing when anything of that name exists. A private file is readable by
    // its owner only; any other gets the usual rights (0666 less the umask).
    std::error_code CreateNew(const std::string& path, bool privateFile);
    // Opens the existing regular file `path` to write it, without truncating it and without
    // following a final link.
    std::error_code OpenToWrite(const std::string& path);
    // Opens the regular file `path` to add to its end, and to read it, creating it readable by
    // its owner only, without following a final link and without waiting should it be a FIFO.
    std::error_code OpenToAppend(const std::string& path);
    // Creates a file to read and write that has no name: nothing of it is left once it is
    // closed, however the program ends. In the system's folder for temporary files.
    std::error_code CreateUnnamed();

    std::error_code Size(std::uint64_t& size);
    std::error_code Read(char* buffer, std::size_t size, std::size_t& got);
    // Moves to `offset` bytes from the start, where the next read begins.
    std::error_code Seek(std::uint64_t offset);
    std::error_code WriteAll(const char* bytes, std::size_t size);
    // Makes sure that `size` bytes will fit, without changing the file: EFBIG beyond the
    // process's file size limit, ENOSPC where the file system cannot promise the room.
    std::error_code Reserve(std::uint64_t size);
    std::error_code Truncate(std::uint64_t size);
    std::error_code SetPermissions(unsigned permissions);
    // What the open file is (links, bits, size, owner).
    std::error_code Status(FileStatus& status);
    // Gives the file another owning user and group, where this process may.
    std::error_code SetOwner(unsigned owner, unsigned group);
    // Writes what the system holds of the file through to the disk.
    std::error_code Sync();

private:
    // Closes a descriptor: 0, or -1 with errno set.
    static int CloseHandle(int handle);

    int handle_ = -1;
};

// The path of the file `name` in the folder that holds `path`.
std::string PathBeside(const std::string& path, const std::string& name);
// Renames `from` over `to` in one step.
std::error_code ReplaceFile(const std::string& from, const std::string& to);
void RemoveFile(const std::string& path);

}  // namespace orvane::native
