#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The transcript's lines as the engine printed them, held as the bytes its saved file will
// have: each line followed by CR LF. The one store of a transcript: a window draws its lines
// from here, orvane-cli and the window save them from here.
//
// The bytes fill blocks of a fixed size one after another, so that a long batch grows the
// store without copying what it holds and costs little more than its own bytes (a string per
// line cost about four times as much). A line never runs on into the next block: a block is
// left short rather than split one, and a line longer than a block gets a block of its own
// size. So every line is one piece of one block, found by index.
//
// The last result is the line of the latest conversion (a held one included). Lines of any
// other kind leave it as it was; clearing the transcript forgets it, since the line is gone.
class TranscriptBuffer {
public:
    static constexpr std::size_t DefaultBlockBytes = std::size_t{1} << 20;

    explicit TranscriptBuffer(std::size_t blockBytes = DefaultBlockBytes) : blockBytes_(blockBytes) {}

    void Append(std::string_view line);
    // Appends the line of a conversion, which becomes the last result.
    void AppendResult(std::string_view line);
    void Clear();

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    // A line without its CR LF; valid until the next Clear().
    std::string_view line(std::size_t index) const { return lines_[index]; }
    // The line of the last result, if there is one.
    std::optional<std::size_t> lastResult() const { return lastResult_; }
    // How many times the lines were cleared: tells those who index the lines that their index
    // is stale, even when as many lines have been appended since.
    std::uint64_t clears() const { return clears_; }

    // The file's bytes in order.
    const std::deque<std::string>& blocks() const { return blocks_; }

private:
    std::size_t blockBytes_;
    // A deque never moves the blocks it holds, and a block is made with room for all it will
    // hold: the lines' views stay valid.
    std::deque<std::string> blocks_;
    std::vector<std::string_view> lines_;
    std::optional<std::size_t> lastResult_;
    std::uint64_t clears_ = 0;
};

}  // namespace orvane
