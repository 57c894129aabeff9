#include "console/c_double_link_list.h"

namespace orvane {

void C_DoubleLinkList::Add(std::string text) {
    // emplace_back either adds the entry or throws leaving the list as it was, so a failed
    // addition changes neither the entries nor the browsing position.
    nodes_.emplace_back(std::move(text));
    cur_ = tail();
}

std::string C_DoubleLinkList::Older() {
    if (cur_ != head()) return nodes_[static_cast<std::size_t>(cur_--)].text();
    if (!nodes_.empty()) return nodes_.front().text();
    return {};
}

std::string C_DoubleLinkList::Newer() {
    if (cur_ == tail()) return {};
    return nodes_[static_cast<std::size_t>(++cur_)].text();
}

std::string C_DoubleLinkList::current() const {
    return cur_ == None ? std::string() : nodes_[static_cast<std::size_t>(cur_)].text();
}

}  // namespace orvane
