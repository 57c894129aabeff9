#pragma once

#ifndef _WIN32
#include <signal.h>
#endif

namespace orvane {

// While one lives, a write beyond the process's file size limit (RLIMIT_FSIZE) fails in this
// thread with EFBIG, as a full disk fails, instead of ending the program with SIGXFSZ. The
// signal that such a write raises is taken back when it goes. Nothing to do on Windows.
class FileSizeSignalBlock {
public:
    FileSizeSignalBlock();
    ~FileSizeSignalBlock();
    FileSizeSignalBlock(const FileSizeSignalBlock&) = delete;
    FileSizeSignalBlock& operator=(const FileSizeSignalBlock&) = delete;

private:
#ifndef _WIN32
    sigset_t saved_{};
#endif
};

// For the whole run: every write beyond the file size limit fails with EFBIG, also the writes
// that libraries make on their own (the toolkit's settings of its file dialog), so none of them
// ends the program. Programs call it first thing.
void IgnoreFileSizeSignal();

}  // namespace orvane
