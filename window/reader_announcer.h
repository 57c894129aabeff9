#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/announcement.h"

namespace orvane {

class CommandLine;
class ReaderView;
class TranscriptBuffer;

// Decides what screen readers are told of the console, and when, for both windows; the window's
// ReaderView delivers it.
//   - A handler's changes are told once the handler has run (the outermost one, for a handler
//     that runs another while a dialog waits): a reader keeps only the newest of several
//     changes that arrive together, so a command's lines go in one announcement, results and
//     refusals alike, with the command line as it then reads.
//   - A change of the command line alone (a key, a recalled line, a paste) is one announcement
//     of the line before and after; a blink of the mark changes nothing a reader hears, and is
//     not told.
//   - The command line has the focus again whenever it has the keys again: when a menu closes
//     and when the window is activated (a dialog that closed included). Told after the running
//     handler's changes, so that the focus is the last a reader hears of.
// Nothing is gathered while no reader listens; the first change after that starts afresh from
// what the console then shows.
class ReaderAnnouncer {
public:
    // Listens to `commandLine`'s changes, which it is the only one to hear of.
    ReaderAnnouncer(const TranscriptBuffer& transcript, CommandLine& commandLine);
    ReaderAnnouncer(const ReaderAnnouncer&) = delete;
    ReaderAnnouncer& operator=(const ReaderAnnouncer&) = delete;

    // The window's; none: nothing is told.
    void setView(ReaderView* view) { view_ = view; }

    // Brackets a handler: what changed in it is told when the outermost one ends.
    class Handler {
    public:
        explicit Handler(ReaderAnnouncer& announcer) : announcer_(announcer) { ++announcer_.handlers_; }
        ~Handler() {
            if (--announcer_.handlers_ == 0) announcer_.Tell();
        }
        Handler(const Handler&) = delete;
        Handler& operator=(const Handler&) = delete;

    private:
        ReaderAnnouncer& announcer_;
    };

    // Call before a line is appended to the transcript, and before it is cleared.
    void BeforeAppend();
    void BeforeClear();
    // The command line has the keys again.
    void KeysReturned();

private:
    void CommandLineChanged(const std::string& previous);
    // Notes what readers have heard before the first change of a handler, if one listens.
    void Start(std::string_view commandLineBefore);
    // What changed since Start, and the focus, told; called as the outermost handler ends.
    std::optional<Announcement> Gathered();
    void Tell() noexcept;
    void Forget();

    const TranscriptBuffer& transcript_;
    const CommandLine& commandLine_;
    ReaderView* view_ = nullptr;
    int handlers_ = 0;
    bool changed_ = false;       // Start has noted what readers heard
    bool focusPending_ = false;  // the keys came back during the handler
    std::size_t toldLines_ = 0;  // the transcript's lines that readers have heard of
    std::string toldCommandLine_;
    bool cleared_ = false;
    std::vector<std::string> clearedLines_;  // the lines readers had heard of when the transcript was cleared
};

}  // namespace orvane
