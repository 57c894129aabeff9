#pragma once

#include <string>

namespace orvane {

// One entry of the command history: a command line exactly as it was displayed when Enter was
// pressed, cursor mark included when it was showing. Its neighbours are given by its place in
// the list that holds it.
class C_Node {
public:
    explicit C_Node(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace orvane
