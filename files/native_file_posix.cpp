/*
 * Carries out the file calls over POSIX, handing errno back as an error code. Opening to read,
 * write or append does not block, and then checks the descriptor itself, so that what was judged
 * is what was opened. Resolving a path is done by hand: its parts lie on a stack, each is looked
 * at with lstat, and a link is judged by its owner and its folder before its contents go onto the
 * stack. Reading, writing and the other calls on an open file need a descriptor from an earlier
 * successful open.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "files/interrupt_cleanup.h"
#include "files/native_file.h"

namespace orvane::native {
namespace {

// As many links as the kernel follows in one path.
constexpr int MaxLinks = 40;

// To be called straight after the failing call: a later one, a close included, may overwrite
// errno.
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

// readlink neither ends the text with a zero nor reports that it was cut. A result that fills the
// buffer may therefore be incomplete and is read again: exactly 256 bytes lead to a second try
// with 512.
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
bool MayFollowInFolder(const struct stat& link, const struct stat& folder) {
    // With a folder of mode 1777 owned by root, a link of user 1000 passes for a process of user
    // 1000 and is refused for one of user 1001.
    bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

// A link of this user's or root's is their own choice; one of another user may lead only to
// what that user owns.
bool TrustedOwner(uid_t owner) {
    // The effective user counts, as it is the one whose rights the kernel applies when the file is
    // opened.
    return owner == geteuid() || owner == 0;
}

// Adds the parts of `path` to `parts`, a stack whose top is the part to take next.
void PushParts(std::string_view path, std::vector<std::string>& parts) {
    // Empty parts, as from "//" or a slash at the end, are dropped. "a/b" gives "a" and "b", which
    // are added in reverse so that "a" is on top. Parts already on the stack stay below and are
    // taken afterwards.
    std::vector<std::string> found;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) found.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    parts.insert(parts.end(), found.rbegin(), found.rend());
}

// The root already ends in a slash: "/" and "a" give "/a", "x" and "a" give "x/a", and an empty
// folder leaves "a" relative.
std::string Joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The folder `resolved` (a path without links, "" for the working folder) one step up.
std::string Parent(const std::string& resolved) {
    // Cutting the text is right only because `resolved` holds no links. "/a/b" becomes "/a", "/a"
    // becomes "/" and "a" becomes "". Above the working folder there is no name to cut, so ""
    // becomes ".." and ".." becomes "../..".
    if (resolved.empty() || resolved == ".." || resolved.ends_with("/..")) return Joined(resolved, "..");
    if (resolved == "/") return resolved;
    const std::size_t slash = resolved.find_last_of('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : resolved.substr(0, slash);
}

}  // namespace

static FileStatus StatusFrom(const struct stat& info) {
    FileStatus status;
    status.kind = KindOf(info.st_mode);
    status.ours = info.st_uid == geteuid();
    status.modifiedAt = static_cast<std::int64_t>(info.st_mtime);
    status.links = static_cast<unsigned>(info.st_nlink);
    // The mask leaves out the setuid, setgid and sticky bits.
    status.permissions = info.st_mode & 0777;
    status.size = static_cast<std::uint64_t>(info.st_size);
    status.owner = info.st_uid;
    status.group = info.st_gid;
    return status;
}

// What `path` is by `look` (stat, or lstat for the name itself); a missing file is no error.
static std::error_code StatusBy(int (*look)(const char*, struct stat*), const std::string& path, FileStatus& status) {
    struct stat info {};
    // Reset before looking, so that a missing file leaves Kind::Missing behind and no values of an
    // earlier call.
    status = {};
    if (look(path.c_str(), &info) != 0) return errno == ENOENT ? std::error_code() : LastError();
    status = StatusFrom(info);
    return {};
}

std::error_code StatusOf(const std::string& path, FileStatus& status) {
    return StatusBy(stat, path, status);
}

std::error_code StatusOfName(const std::string& path, FileStatus& status) {
    return StatusBy(lstat, path, status);
}

std::error_code ForEachName(const std::string& folder, const std::function<void(std::string_view name)>& take) {
    DIR* listing = opendir(folder.c_str());
    if (!listing) return LastError();
    while (const dirent* entry = readdir(listing)) {
        // The name lies in storage that the next readdir may overwrite, so `take` must copy what
        // it wants to keep.
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") take(name);
    }
    closedir(listing);
    return {};
}

bool MayWrite(const std::string& path) {
    return access(path.c_str(), W_OK) == 0;
}

std::error_code FollowLinks(const std::string& path, std::string& target) {
    // The path is walked part by part, as the kernel walks it, so that a link anywhere on it,
    // a folder's included, is seen and judged before it is followed.
    std::string resolved = path.starts_with('/') ? "/" : "";
    std::vector<std::string> parts;
    PushParts(path, parts);
    std::vector<uid_t> owners;  // of the links of other users that led to nothing yet
    for (int followed = 0; !parts.empty();) {
        const std::string part = std::move(parts.back());
        parts.pop_back();
        if (part == ".") continue;
        // Applied to the path with its links already replaced, as the kernel does it: where "a"
        // leads to "/x/y", "a/.." is "/x" and not the folder that holds "a".
        if (part == "..") {
            resolved = Parent(resolved);
            continue;
        }
        const std::string next = Joined(resolved, part);
        struct stat link {};
        if (lstat(next.c_str(), &link) != 0) {
            // Only the last part may be missing. A missing folder earlier on the way still fails
            // with ENOENT.
            if (errno == ENOENT && parts.empty()) {
                resolved = next;  // a file yet to be made
                break;
            }
            return LastError();
        }
        if (!S_ISLNK(link.st_mode)) {
            resolved = next;
            continue;
        }
        // Counted over the whole walk, so links that lead to each other end here instead of
        // looping for ever: the 41st link fails.
        if (++followed > MaxLinks) return ErrnoError(ELOOP);
        struct stat folder {};
        if (stat(resolved.empty() ? "." : resolved.c_str(), &folder) != 0) return LastError();
        if (!MayFollowInFolder(link, folder)) return ErrnoError(EACCES);
        if (!TrustedOwner(link.st_uid)) {
            struct stat led {};
            // stat goes through the whole chain, so the owner compared is that of the file or
            // folder at its end. Where nothing is there yet, the link's owner is kept and judged
            // after the walk, when the folder is known.
            if (stat(next.c_str(), &led) == 0) {
                if (led.st_uid != link.st_uid) return ErrnoError(EACCES);
            } else if (errno == ENOENT) {
                owners.push_back(link.st_uid);
            } else {
                return LastError();
            }
        }
        std::string contents;
        if (std::error_code error = ReadLink(next, contents)) return error;
        // Relative contents go on from the link's own folder, as its name was not added to
        // `resolved`. For "/d/l/f" with "l" leading to "../e", the walk goes from "/d" to "/",
        // "/e" and "/e/f".
        if (contents.starts_with('/')) resolved = "/";
        PushParts(contents, parts);
    }
    target = resolved.empty() ? "." : resolved;
    if (!owners.empty()) {
        // Links of other users that lead to a file yet to be made: only into a folder of theirs.
        const std::string folder = Parent(target);
        struct stat info {};
        if (stat(folder.empty() ? "." : folder.c_str(), &info) != 0) return LastError();
        // A folder has one owner, so a path through such links of two different users is refused.
        for (uid_t owner : owners)
            if (info.st_uid != owner) return ErrnoError(EACCES);
    }
    return {};
}

int File::CloseHandle(int handle) {
    return close(handle);
}

// The object must not hold an open file yet: the calls that open one write over handle_ without
// closing what was there.
std::error_code File::OpenToRead(const std::string& path) {
    // Without blocking, should a FIFO have taken the file's place since it was looked at.
    handle_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle_ < 0) return LastError();
    if (std::error_code error = CheckRegular(handle_)) {
        // Leaves handle_ at -1, so isOpen() is false after a refusal.
        Close();
        return error;
    }
    return {};
}

std::error_code File::CreateNew(const std::string& path, bool privateFile) {
    // O_EXCL makes a link of that name count as existing too, even one that leads nowhere. With a
    // umask of 022, 0666 becomes 0644.
    handle_ = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, privateFile ? 0600 : 0666);
    return handle_ < 0 ? LastError() : std::error_code();
}

std::error_code File::OpenToWrite(const std::string& path) {
    handle_ = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // Opening a FIFO to write without blocking fails with ENXIO when nobody reads it, which is
    // before CheckRegular could refuse it.
    if (handle_ < 0) return errno == ENXIO ? std::error_code(FileError::NotRegularFile) : LastError();
    if (std::error_code error = CheckRegular(handle_)) {
        Close();
        return error;
    }
    return {};
}

std::error_code File::OpenToAppend(const std::string& path) {
    // With O_APPEND each write goes to the end of the file, wherever Seek has moved the offset.
    // The mode counts only when the file is made here.
    handle_ = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (handle_ < 0) return errno == ENXIO || errno == ELOOP ? std::error_code(FileError::NotRegularFile) : LastError();
    if (std::error_code error = CheckRegular(handle_)) {
        Close();
        return error;
    }
    return {};
}

std::error_code File::CreateUnnamed() {
    const char* variable = std::getenv("TMPDIR");
    // A TMPDIR that is empty or relative is passed over for /tmp.
    const std::string folder = variable && *variable == '/' ? variable : "/tmp";
#ifdef O_TMPFILE
    // With O_TMPFILE, O_EXCL means that the file cannot be given a name later. A failure is not
    // reported but leads to the named way below.
    handle_ = open(folder.c_str(), O_RDWR | O_TMPFILE | O_EXCL | O_CLOEXEC, 0600);
    if (handle_ >= 0) return {};
#endif
    // A file system without unnamed files: a private file whose name goes as soon as it is made,
    // before an interrupt can end the program.
    std::string path = folder + "/.orvane-spool-XXXXXX";
    InterruptsHeld held;
    // mkostemp writes the chosen name over the X's in `path`, and that is the name unlinked next.
    // The open descriptor keeps the file alive without it.
    handle_ = mkostemp(path.data(), O_CLOEXEC);
    if (handle_ < 0) return LastError();
    if (unlink(path.c_str()) == 0) return {};
    std::error_code error = LastError();
    Close();
    return error;
}

std::error_code File::Size(std::uint64_t& size) {
    struct stat info {};
    if (fstat(handle_, &info) != 0) return LastError();
    size = static_cast<std::uint64_t>(info.st_size);
    return {};
}

std::error_code File::Read(char* buffer, std::size_t size, std::size_t& got) {
    for (;;) {
        // May bring fewer bytes than asked for; 0 is the end of the file. A call that a signal
        // interrupted is made again.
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
        // write may take only a part: of 10 bytes with 6 taken, the next turn writes the 4 that
        // are left.
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return {};
}

std::error_code File::Reserve(std::uint64_t size) {
    rlimit limit{};
    // A size equal to the limit still passes; one byte more gives EFBIG.
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size > limit.rlim_cur)
        return ErrnoError(EFBIG);
#ifdef __linux__
    // fallocate refuses a length of 0, hence the test before it. FALLOC_FL_KEEP_SIZE sets blocks
    // aside while the file's length stays as it was. A file system or kernel without the call
    // counts as no failure, and a lack of room then shows only on writing.
    if (size > 0 && fallocate(handle_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        return LastError();
#endif
    return {};
}

std::error_code File::Truncate(std::uint64_t size) {
    // The offset does not move with the cut, so a caller that wants to write from the start must
    // Seek there.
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
    // The slash is kept: "/a/b.txt" and "c" give "/a/c", while a bare "b.txt" gives "c".
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

std::error_code ReplaceFile(const std::string& from, const std::string& to) {
    // Works only within one file system, so `from` is best made in the folder of `to`, as
    // PathBeside names it.
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

void RemoveFile(const std::string& path) {
    // The result is dropped: callers do not learn whether the file was removed.
    unlink(path.c_str());
}

}  // namespace orvane::native
