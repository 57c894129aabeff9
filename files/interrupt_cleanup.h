#pragma once

#include <string>

#ifndef _WIN32
#include <signal.h>
#endif

namespace orvane {

// Removes a temporary file or folder of ours should the program be ended by SIGTERM, SIGINT or
// SIGHUP while it stands, as when a user ends a save of a large transcript: the file is removed,
// and the program then ends by the signal as it would have. Signals that the program ignores
// (nohup) or handles itself stay as they are. Files go before folders, so a folder of files that
// are each remembered goes too. Nothing to do on Windows.
class RemovedOnInterrupt {
public:
    RemovedOnInterrupt() = default;
    ~RemovedOnInterrupt() { Forget(); }
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

    enum class Kind { File, Folder };
    // From now on `path` is removed on those signals. Returns false when too many paths are
    // remembered at once, or the path is too long; nothing then changes.
    bool Remember(const std::string& path, Kind kind = Kind::File);
    // The path is ours no longer (removed, or renamed to the name it was written for).
    void Forget();

private:
    int slot_ = -1;
};

// Holds back those signals while it lives, so that a file and the note to remove it come into
// being together.
class InterruptsHeld {
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
#ifndef _WIN32
    sigset_t saved_{};
#endif
};

}  // namespace orvane
