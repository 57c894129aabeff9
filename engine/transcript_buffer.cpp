#include "engine/transcript_buffer.h"

#include <algorithm>

namespace orvane {

void TranscriptBuffer::Append(std::string_view line) {
    AppendBytes(line);
    AppendBytes("\r\n");
}

void TranscriptBuffer::AppendBytes(std::string_view bytes) {
    while (!bytes.empty()) {
        if (blocks_.empty() || blocks_.back().size() == blockBytes_) {
            blocks_.emplace_back();
            blocks_.back().reserve(blockBytes_);  // once: the block never moves its bytes
        }
        std::string& block = blocks_.back();
        std::size_t taken = std::min(bytes.size(), blockBytes_ - block.size());
        block.append(bytes.data(), taken);
        bytes.remove_prefix(taken);
    }
}

}  // namespace orvane
