#include "window/reader_announcer.h"

#include <optional>

#include "editor/command_line.h"
#include "editor/line_editing.h"
#include "engine/transcript_buffer.h"
#include "window/announcement.h"
#include "window/reader_view.h"

namespace orvane {

ReaderAnnouncer::ReaderAnnouncer(const TranscriptBuffer& transcript, CommandLine& commandLine)
    : transcript_(transcript), commandLine_(commandLine) {
    commandLine.SetChangeListener([this](const std::string& previous) { CommandLineChanged(previous); });
}

void ReaderAnnouncer::Start(std::string_view commandLineBefore) {
    if (changed_ || !view_ || !view_->Listening()) return;
    changed_ = true;
    toldLines_ = transcript_.size();
    toldCommandLine_ = WithoutMark(std::string(commandLineBefore));
}

void ReaderAnnouncer::CommandLineChanged(const std::string& previous) {
    Start(previous);
}

void ReaderAnnouncer::BeforeAppend() {
    Start(commandLine_.text());
}

// Readers hear that the lines they knew went; lines appended since they last heard are no part
// of that.
void ReaderAnnouncer::BeforeClear() {
    BeforeAppend();
    if (!changed_ || cleared_) return;
    cleared_ = true;
    clearedLines_.reserve(toldLines_);
    for (std::size_t i = 0; i < toldLines_ && i < transcript_.size(); ++i)
        clearedLines_.emplace_back(transcript_.line(i));
}

void ReaderAnnouncer::KeysReturned() {
    focusPending_ = true;
    if (handlers_ == 0) Tell();
}

// What changed since Start, if readers are to hear of it.
std::optional<Announcement> ReaderAnnouncer::Gathered() {
    if (!changed_ || !view_ || !view_->Listening()) return std::nullopt;
    Announcement said;
    said.commandLineBefore = std::move(toldCommandLine_);
    said.commandLine = commandLine_.textWithoutMark();
    const std::size_t from = cleared_ ? 0 : toldLines_;
    if (cleared_ || transcript_.size() > from) {
        said.kind = Announcement::Kind::Lines;
        said.cleared = cleared_;
        said.removedLines = std::move(clearedLines_);
        said.firstLine = from;
        for (std::size_t i = from; i < transcript_.size(); ++i) said.lines.push_back(transcript_.line(i));
        return said;
    }
    if (said.commandLine == said.commandLineBefore) return std::nullopt;
    return said;
}

// Forgets first: a reader that the window calls back while it hears may run a handler of its
// own. An announcement that cannot be made must not end the handler, nor the program with it.
void ReaderAnnouncer::Tell() noexcept {
    try {
        const std::optional<Announcement> said = Gathered();
        const bool focus = focusPending_;
        Forget();
        if (said) view_->Announce(*said);
        if (focus && view_) view_->AnnounceFocus();
    } catch (...) {
        Forget();
    }
}

void ReaderAnnouncer::Forget() {
    changed_ = cleared_ = focusPending_ = false;
    toldCommandLine_.clear();
    clearedLines_.clear();
}

}  // namespace orvane
