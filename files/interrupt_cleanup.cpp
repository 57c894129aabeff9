/*
 * Keeps a fixed table of paths that a signal handler removes before it lets the signal end the
 * program. Remembering a path fills a slot and forgetting it clears the slot, both with the
 * signals blocked in the calling thread. The handler is installed with the first remembered path
 * and taken off again with the last.
 */
#include "files/interrupt_cleanup.h"

#ifndef _WIN32
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace orvane {
namespace {

constexpr std::array<int, 3> EndingSignals{SIGTERM, SIGINT, SIGHUP};

// What the handler reads is written only while the signals are held back.
struct Slot {
    volatile sig_atomic_t used = 0;
    RemovedOnInterrupt::Kind kind = RemovedOnInterrupt::Kind::File;
    char path[4096] = {};
};
std::array<Slot, 16> slots;
int remembered = 0;
std::array<struct sigaction, EndingSignals.size()> previous{};
std::array<bool, EndingSignals.size()> installed{};

void RemoveAll(RemovedOnInterrupt::Kind kind) {
    for (const Slot& slot : slots) {
        if (!slot.used || slot.kind != kind) continue;
        if (kind == RemovedOnInterrupt::Kind::File)
            unlink(slot.path);
        else
            rmdir(slot.path);
    }
}

// Only calls that are safe in a signal handler: unlink, rmdir, sigaction, raise.
void RemoveAndEnd(int signal) {
    RemoveAll(RemovedOnInterrupt::Kind::File);
    RemoveAll(RemovedOnInterrupt::Kind::Folder);
    // The default action comes back first, else the raised signal would enter this handler again.
    struct sigaction original {};
    original.sa_handler = SIG_DFL;
    sigemptyset(&original.sa_mask);
    sigaction(signal, &original, nullptr);
    raise(signal);  // delivered as the handler returns: the program ends as the signal says
}

void Install() {
    for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
        struct sigaction current {};
        sigaction(EndingSignals[i], nullptr, &current);
        // With SA_SIGINFO the handler sits in sa_sigaction, so sa_handler alone does not tell
        // whether the default still stands.
        installed[i] = current.sa_handler == SIG_DFL && !(current.sa_flags & SA_SIGINFO);
        if (!installed[i]) continue;
        struct sigaction handler {};
        handler.sa_handler = RemoveAndEnd;
        sigemptyset(&handler.sa_mask);
        // All three are blocked while the handler runs, so a SIGINT cannot break into the removal
        // that a SIGTERM began.
        for (int signal : EndingSignals) sigaddset(&handler.sa_mask, signal);
        sigaction(EndingSignals[i], &handler, &previous[i]);
    }
}

void Uninstall() {
    for (std::size_t i = 0; i < EndingSignals.size(); ++i)
        if (installed[i]) sigaction(EndingSignals[i], &previous[i], nullptr);
    installed = {};
}

}  // namespace

InterruptsHeld::InterruptsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : EndingSignals) sigaddset(&set, signal);
    pthread_sigmask(SIG_BLOCK, &set, &saved_);
}

InterruptsHeld::~InterruptsHeld() {
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

bool RemovedOnInterrupt::Remember(const std::string& path, Kind kind) {
    InterruptsHeld held;
    // One object holds one slot, so its earlier path is let go before a new one is taken.
    Forget();
    // The terminating zero needs room too: 4095 bytes is the longest path that fits.
    if (path.size() >= sizeof(Slot::path)) return false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (slot.used) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.kind = kind;
        slot.used = 1;
        if (remembered++ == 0) Install();
        slot_ = static_cast<int>(i);
        return true;
    }
    return false;
}

void RemovedOnInterrupt::Forget() {
    if (slot_ < 0) return;
    // Within Remember this guard is the inner one: the mask it restores still blocks the signals,
    // so they stay held until Remember returns.
    InterruptsHeld held;
    slots[static_cast<std::size_t>(slot_)].used = 0;
    slot_ = -1;
    if (--remembered == 0) Uninstall();
}

}  // namespace orvane

#else

namespace orvane {
bool RemovedOnInterrupt::Remember(const std::string&, Kind) {
    return true;
}
void RemovedOnInterrupt::Forget() {}
InterruptsHeld::InterruptsHeld() = default;
InterruptsHeld::~InterruptsHeld() = default;
}  // namespace orvane

#endif
