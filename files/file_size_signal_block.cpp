/*
 * Holds SIGXFSZ back in the calling thread from constructor to destructor, and takes a signal that
 * became pending meanwhile before the old mask returns. Beside it stands a switch that ignores the
 * signal for the whole process.
 */
#include "files/file_size_signal_block.h"

#ifndef _WIN32
#include <pthread.h>

#include <csignal>

namespace orvane {
namespace {

sigset_t FileSizeSignal() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGXFSZ);
    return set;
}

}  // namespace

FileSizeSignalBlock::FileSizeSignalBlock() {
    sigset_t set = FileSizeSignal();
    pthread_sigmask(SIG_BLOCK, &set, &saved_);
}

FileSizeSignalBlock::~FileSizeSignalBlock() {
    // Where the signal was blocked already, it is the blocker's to take.
    if (!sigismember(&saved_, SIGXFSZ)) {
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&pending, SIGXFSZ)) {
            sigset_t set = FileSizeSignal();
            int taken = 0;
            // Taken before the mask is restored: once unblocked, the pending signal would be
            // delivered and, by default, end the program.
            sigwait(&set, &taken);
        }
    }
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace orvane

#else

namespace orvane {
FileSizeSignalBlock::FileSizeSignalBlock() = default;
FileSizeSignalBlock::~FileSizeSignalBlock() = default;
void IgnoreFileSizeSignal() {}
}  // namespace orvane

#endif
