#pragma once

#include <optional>
#include <string>
#include <system_error>

namespace orvane {

// The bytes of the regular file `path`, read to its end. Anything else is refused at once,
// without waiting and without reading: a folder (EISDIR), a FIFO, a device or a socket
// (FileError::NotRegularFile). A missing file is ENOENT.
std::optional<std::string> ReadRegularFile(const std::string& path, std::error_code& error);

}  // namespace orvane
