#include "editor/command_history.h"

namespace orvane {

void CommandHistory::Add(std::string text) {
    // push_back either adds the entry or throws leaving the history as it was, so a failed
    // addition changes neither the entries nor the browsing position.
    entries_.push_back(std::move(text));
    cur_ = tail();
}

std::string CommandHistory::Older() {
    if (cur_ != head()) return entries_[static_cast<std::size_t>(cur_--)];
    if (!entries_.empty()) return entries_.front();
    return {};
}

std::string CommandHistory::Newer() {
    if (cur_ == tail()) return {};
    return entries_[static_cast<std::size_t>(++cur_)];
}

std::string CommandHistory::current() const {
    return cur_ == None ? std::string() : entries_[static_cast<std::size_t>(cur_)];
}

}  // namespace orvane
