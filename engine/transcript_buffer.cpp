/*
 * Packs lines, each with its CR LF, into preallocated blocks and indexes them by views into those
 * blocks.
 */
#include "engine/transcript_buffer.h"

#include <algorithm>

namespace orvane {

void TranscriptBuffer::Append(std::string_view line) {
    const std::size_t bytes = line.size() + 2;
    if (blocks_.empty() || blocks_.back().size() + bytes > blockBytes_) {
        blocks_.emplace_back();
        // Without this room a later append could reallocate the string and leave the views in
        // lines_ dangling.
        blocks_.back().reserve(std::max(blockBytes_, bytes));
    }
    std::string& block = blocks_.back();
    const std::size_t start = block.size();
    block.append(line);
    block.append("\r\n");
    lines_.emplace_back(block.data() + start, line.size());
}

void TranscriptBuffer::AppendResult(std::string_view line) {
    Append(line);
    lastResult_ = lines_.size() - 1;
}

void TranscriptBuffer::Clear() {
    blocks_.clear();
    lines_.clear();
    lastResult_.reset();
    ++clears_;
}

}  // namespace orvane
