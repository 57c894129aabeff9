/*
 * Each change of the line after construction, be it typed, recalled, pasted, blinked or set from
 * outside, goes through Write, which compares, stores and then notifies. KeyDown treats Shift, the
 * arrows and Enter itself and leaves the other keys to EditedLine. It answers Edited only when
 * Write reports a difference.
 */
#include "editor/command_line.h"

#include <optional>
#include <utility>

#include "editor/line_editing.h"
#include "editor/virtual_keys.h"

namespace orvane {

CommandLine::CommandLine() : text_(1, CursorMark) {}

KeyOutcome CommandLine::KeyDown(int key) {
    switch (key) {
        case vk::Shift:
            ShiftDown = true;
            return {};
        case vk::Up:
            return Recall(History.Older());
        case vk::Down:
            return Recall(History.Newer());
        case vk::Enter:
            // Recorded as displayed, mark and all, before it runs: a failing line stays recorded.
            History.Add(text_);
            return {KeyOutcome::Kind::Execute, text_};
        default:
            break;
    }
    std::optional<std::string> edited = EditedLine(text_, key, ShiftDown);
    if (edited && Write(std::move(*edited))) return {KeyOutcome::Kind::Edited, {}};
    return {};
}

// An empty recall is nothing to show: the line stays, even one recalled before.
KeyOutcome CommandLine::Recall(std::string recalled) {
    // A recalled entry equal to the line gives Nothing, although the history has already moved its
    // position.
    if (!recalled.empty() && Write(std::move(recalled))) return {KeyOutcome::Kind::Edited, {}};
    return {};
}

void CommandLine::KeyUp(int key) {
    if (key == vk::Shift) ShiftDown = false;
}

bool CommandLine::BlinkTick() {
    // Typing drops the mark, so a hiding tick may find none and return false; the phase flips all
    // the same.
    bool changed = Write(BlinkedLine(text_, CursorPhase));
    CursorPhase = !CursorPhase;
    return changed;
}

void CommandLine::SetText(std::string text) {
    Write(std::move(text));
}

bool CommandLine::Paste(std::string_view text) {
    std::string typed = PastedText(text);
    // The mark comes off first, so "ab_" with "cd" becomes "abcd".
    return !typed.empty() && Write(WithoutMark(text_) + typed);
}

std::string CommandLine::textWithoutMark() const {
    return WithoutMark(text_);
}

bool CommandLine::Write(std::string text) {
    if (text == text_) return false;
    std::string previous = std::exchange(text_, std::move(text));
    if (listener_) listener_(previous);
    return true;
}

}  // namespace orvane
