#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// What screen readers are told once a handler has run, as ReaderAnnouncer (reader_announcer.h)
// decides it; each window's ReaderView says it in its platform's terms. Texts are the engine's
// bytes.
struct Announcement {
    enum class Kind {
        Lines,        // what a command printed: lines appended to the transcript, after a clear maybe
        CommandLine,  // the command line alone changed: a key, a recalled line, a paste
    };
    Kind kind = Kind::CommandLine;

    // Lines: the transcript was cleared first; these were its lines as readers had heard of them.
    bool cleared = false;
    std::vector<std::string> removedLines;
    // Lines: the new lines, the transcript's from `firstLine` to its end. They point into the
    // console's transcript and are valid while the announcement is delivered.
    std::size_t firstLine = 0;
    std::vector<std::string_view> lines;

    // The command line as readers last heard of it, and as it reads now; both without the mark.
    std::string commandLineBefore;
    std::string commandLine;

    // The new lines as one text to speak, one line after another: without the empty lines that
    // close a command, which a reader would only read as "blank".
    std::string SpokenLines() const;
};

}  // namespace orvane
