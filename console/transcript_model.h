#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orvane {

// The transcript's lines as the engine appended them: bytes in the system's 8-bit encoding,
// unchanged. The view draws from here, and saving writes these lines to a file.
class TranscriptModel {
public:
    void Append(std::string line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& line(std::size_t index) const { return lines_[index]; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace orvane
