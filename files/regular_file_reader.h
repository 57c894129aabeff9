#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace orvane {

// The bytes of the regular file `path`, read to its end. Anything else is refused at once,
// without waiting and without reading: a folder (EISDIR), a FIFO, a device or a socket
// (FileError::NotRegularFile). A missing file is ENOENT. A file of more than `maxBytes` bytes is
// refused as FileError::TooLarge, before its bytes are read where its size says so, else (a file
// of the kernel's that tells no size) as soon as more than `maxBytes` have come.
std::optional<std::string> ReadRegularFile(const std::string& path, std::uint64_t maxBytes, std::error_code& error);

// The last `maxBytes` bytes of the regular file `path`, or all of it when it is no larger; refused
// as ReadRegularFile refuses. `cut` tells whether bytes before them were left out.
std::optional<std::string> ReadRegularFileEnd(const std::string& path, std::uint64_t maxBytes, bool& cut,
                                              std::error_code& error);

}  // namespace orvane
