/*
 * Provides a lock between processes through an exclusive flock on a named file. Acquire opens or
 * creates the file and tries the lock without blocking, again and again until it holds, an error
 * ends it or the time is up. Release removes the file and closes the handle, which gives up the
 * lock.
 */
#include "files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "files/file_error.h"

namespace orvane {
namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the lock file, or creates it private, refusing anything but a regular file.
std::error_code OpenLockFile(const std::string& path, int& handle) {
    struct stat info {};
    // Looks before opening, so that a FIFO or device found here is not opened at all; the fstat
    // below checks what was really opened, should the name have changed in between.
    if (lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return FileError::NotRegularFile;
    handle = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (handle < 0) return errno == ELOOP || errno == ENXIO ? FileError::NotRegularFile : ErrnoError(errno);
    if (fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(handle);
        handle = -1;
        return FileError::NotRegularFile;
    }
    return {};
}

}  // namespace

std::error_code FileLock::Acquire(const std::string& path, int waitMilliseconds) {
    Release();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        int handle = -1;
        if (std::error_code error = OpenLockFile(path, handle)) return error;
        if (flock(handle, LOCK_EX | LOCK_NB) == 0) {
            // The holder before us removes the file as it lets go: the lock counts only while the
            // name still leads to the file locked.
            struct stat locked {
            }, named{};
            // Without this, one process could hold a file already unlinked while another locks a
            // new file of the same name.
            if (fstat(handle, &locked) == 0 && lstat(path.c_str(), &named) == 0 && SameFile(locked, named)) {
                path_ = path;
                handle_ = handle;
                removedOnInterrupt_.Remember(path);
                return {};
            }
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            // Saved before close, which may change errno.
            std::error_code error = ErrnoError(errno);
            close(handle);
            return error;
        }
        close(handle);
        // Tested after the attempt, so a wait of 0 still tries once.
        if (std::chrono::steady_clock::now() >= deadline) return ErrnoError(ETIMEDOUT);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void FileLock::Release() {
    if (handle_ < 0) return;
    removedOnInterrupt_.Forget();
    // Unlinked while still locked: after closing, the name might already belong to the next
    // holder.
    unlink(path_.c_str());
    close(handle_);
    handle_ = -1;
    path_.clear();
}

}  // namespace orvane
