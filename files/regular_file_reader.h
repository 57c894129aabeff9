#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace orvane {

inline constexpr std::uint64_t NoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// The bytes of the regular file `path`, read to its end. Anything else is refused at once,
// without waiting and without reading: a folder (EISDIR), a FIFO, a device or a socket
// (FileError::NotRegularFile). A missing file is ENOENT. A file of more than `maxBytes` bytes
// is FileError::TooLarge, refused before it is read where its size is known, and otherwise
// as soon as more than that has come (a file that grows, or one that says it is empty).
std::optional<std::string> ReadRegularFile(const std::string& path, std::error_code& error,
                                           std::uint64_t maxBytes = NoSizeLimit);

}  // namespace orvane
