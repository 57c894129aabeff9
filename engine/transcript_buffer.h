#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The transcript kept for saving, held as the bytes of the saved file: each line followed by
// CR LF. The bytes fill blocks of a fixed size one after another, so that a long batch grows the
// store without copying what it holds and costs little more than its own bytes (a string per
// line cost about four times as much).
class TranscriptBuffer {
public:
    static constexpr std::size_t DefaultBlockBytes = std::size_t{1} << 20;

    explicit TranscriptBuffer(std::size_t blockBytes = DefaultBlockBytes) : blockBytes_(blockBytes) {}

    void Append(std::string_view line);
    void Clear() { blocks_.clear(); }

    // The file's bytes in order: each block full but the last; a line may go on in the next.
    const std::vector<std::string>& blocks() const { return blocks_; }

private:
    void AppendBytes(std::string_view bytes);

    std::size_t blockBytes_;
    std::vector<std::string> blocks_;
};

}  // namespace orvane
