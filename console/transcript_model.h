#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The transcript's lines as the engine appended them: bytes in the system's 8-bit encoding,
// unchanged. The view draws from here, and saving writes these lines to a file.
//
// The last result is the line of the latest conversion (a held one included). Lines of any other
// kind, error lines among them, leave it as it was; clearing the transcript forgets it, since the
// line is gone from the transcript.
class TranscriptModel {
public:
    void Append(std::string line) { lines_.push_back(std::move(line)); }
    void AppendResult(std::string line) {
        Append(std::move(line));
        lastResult_ = lines_.size() - 1;
    }
    void Clear() {
        lines_.clear();
        lastResult_.reset();
        ++clears_;
    }

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& line(std::size_t index) const { return lines_[index]; }
    const std::vector<std::string>& lines() const { return lines_; }
    // The line of the last result, if there is one.
    std::optional<std::size_t> lastResult() const { return lastResult_; }
    // How many times the lines were cleared: tells those who index the lines that their index
    // is stale, even when as many lines have been appended since.
    std::uint64_t clears() const { return clears_; }

private:
    std::vector<std::string> lines_;
    std::optional<std::size_t> lastResult_;
    std::uint64_t clears_ = 0;
};

}  // namespace orvane
