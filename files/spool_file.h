#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/native_file.h"

namespace orvane {

// Bytes kept for later outside the program's memory, such as the transcript that orvane-cli's
// "save" writes, which a long batch makes larger than memory. They go, a block at a time, to a
// file without a name in the temporary folder (native::File::CreateUnnamed), which nothing
// outlives, be the program ended by a signal or killed. Where no such file can be made or
// written (no temporary folder, a full disk), the bytes from there on are kept in memory
// instead, so that none is lost while memory lasts.
class SpoolFile {
public:
    static constexpr std::size_t BlockBytes = std::size_t{1} << 16;

    SpoolFile() = default;
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    // Throws std::bad_alloc when the bytes must be kept in memory and it is full.
    void Append(std::string_view bytes);
    void Clear();
    std::uint64_t size() const { return size_; }

    // Gives `put` every byte kept, in order, a block at a time. Throws std::system_error when
    // the file cannot be read back.
    void ForEachBlock(const std::function<void(std::string_view block)>& put);

private:
    void Flush();

    native::File file_;
    bool fileUsable_ = true;  // no byte goes to the file once it has failed, to keep their order
    std::uint64_t fileBytes_ = 0;
    std::vector<std::string> memory_;  // the blocks after the file's
    std::string buffer_;               // the newest bytes, less than a block
    std::uint64_t size_ = 0;
};

}  // namespace orvane
