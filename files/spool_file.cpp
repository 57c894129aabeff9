/*
 * Gathers appended bytes into 64 KiB blocks and sends each full one to an unnamed file, or to
 * memory once the file fails. The oldest bytes are thus in the file, later ones in memory_ and the
 * newest in buffer_, and reading back in that order restores the sequence.
 */
#include "files/spool_file.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

namespace orvane {

void SpoolFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        // Flush leaves a buffer without room when it moves the block to memory_.
        if (buffer_.capacity() < BlockBytes) buffer_.reserve(BlockBytes);
        // 70000 bytes into an empty buffer go as 65536, flushed at once, and 4464 that stay.
        const std::size_t taken = std::min(bytes.size(), BlockBytes - buffer_.size());
        buffer_.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        size_ += taken;
        if (buffer_.size() == BlockBytes) Flush();
    }
}

// Moves the full buffer to the file, or where the file cannot take it to memory.
void SpoolFile::Flush() {
    if (fileUsable_ && !file_.isOpen()) fileUsable_ = !file_.CreateUnnamed();
    if (fileUsable_) {
        // ForEachBlock moves the position, and stops midway if `put` throws.
        std::error_code error = file_.Seek(fileBytes_);
        if (!error) error = file_.WriteAll(buffer_.data(), buffer_.size());
        if (!error) {
            fileBytes_ += buffer_.size();
            buffer_.clear();
            return;
        }
        file_.Truncate(fileBytes_);  // what a failed write left is not read anyway
        fileUsable_ = false;
    }
    memory_.push_back(std::move(buffer_));
    buffer_ = std::string();
}

void SpoolFile::Clear() {
    // A file that cannot be emptied is closed, so that the next Flush creates another.
    if (file_.isOpen() && file_.Truncate(0)) file_.Close();
    fileUsable_ = true;
    fileBytes_ = 0;
    memory_.clear();
    buffer_.clear();
    size_ = 0;
}

void SpoolFile::ForEachBlock(const std::function<void(std::string_view block)>& put) {
    if (fileBytes_ > 0) {
        std::array<char, BlockBytes> block;
        std::error_code error = file_.Seek(0);
        for (std::uint64_t left = fileBytes_; !error && left > 0;) {
            std::size_t got = 0;
            // Reads no further than fileBytes_, since a failed write may have left bytes after it.
            error =
                file_.Read(block.data(), static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size())), got);
            if (!error && got == 0) error = std::make_error_code(std::errc::io_error);  // cut short under us
            if (error) break;
            put(std::string_view(block.data(), got));
            left -= got;
        }
        if (error) throw std::system_error(error);
    }
    for (const std::string& block : memory_) put(block);
    if (!buffer_.empty()) put(buffer_);
}

}  // namespace orvane
