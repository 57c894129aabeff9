#pragma once

#include <string>
#include <system_error>

#include "files/interrupt_cleanup.h"

namespace orvane {

// An exclusive lock beside a file that copies of the program update in turns (the settings, the
// history): `path` is a lock file, created for the lock and removed when it is released, or when
// SIGTERM, SIGINT or SIGHUP ends the program while it is held. The lock
// is advisory and the kernel drops it with the process, so a copy that was killed holds nothing.
//
// The lock file is looked at before it is opened: a FIFO, a folder, a device or any link in its
// place is refused (FileError::NotRegularFile), and so is a lock that another process holds for
// longer than a save can take (ETIMEDOUT). A caller that cannot have the lock writes all the
// same: its file is still replaced whole or written in place, only not apart from another copy
// writing at that very moment. POSIX only.
class FileLock {
public:
    FileLock() = default;
    ~FileLock() { Release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits at most `waitMilliseconds` for the lock.
    std::error_code Acquire(const std::string& path, int waitMilliseconds = 5000);
    void Release();
    bool held() const { return handle_ >= 0; }

private:
    std::string path_;
    int handle_ = -1;
    RemovedOnInterrupt removedOnInterrupt_;
};

}  // namespace orvane
