#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orvane {

// The command history: every executed command line, oldest first, exactly as it was displayed
// (cursor mark included when it was showing), and a browsing position for the Up and Down keys.
// The entries sit in a vector and the position is an index, but each step is that of a doubly
// linked chain with a current node: Older returns the current entry and then steps back, Newer
// steps forward and then returns, so the two are not mirror images. No entry is ever removed.
class CommandHistory {
public:
    // Records a line; the browsing position moves to it. Every call adds an entry, also for an
    // empty line or a repeat of the newest one.
    void Add(std::string text);
    // The entry at the browsing position, then one step towards the oldest (which it keeps
    // returning once reached). Empty when the history is empty.
    std::string Older();
    // One step towards the newest, then the entry there. Empty, without moving, when the
    // position is already on the newest entry or the history is empty.
    std::string Newer();

    int count() const { return static_cast<int>(entries_.size()); }
    // The text at the browsing position, empty when the history is empty.
    std::string current() const;

private:
    static constexpr std::ptrdiff_t None = -1;

    std::ptrdiff_t head() const { return entries_.empty() ? None : 0; }
    std::ptrdiff_t tail() const { return static_cast<std::ptrdiff_t>(entries_.size()) - 1; }

    std::vector<std::string> entries_;
    std::ptrdiff_t cur_ = None;
};

// The program has always called its history a C_DoubleLinkList (of C_Node entries), and people
// who know it look for that name: it stays as the type of the window's History.
using C_DoubleLinkList = CommandHistory;

}  // namespace orvane
