#include "files/regular_file_reader.h"

#include <array>
#include <cerrno>

#include "files/file_error.h"
#include "files/native_file.h"

namespace orvane {
namespace {

// Looked at before it is opened: opening a device can do something of its own.
std::error_code RegularOrRefused(const std::string& path) {
    using Kind = native::FileStatus::Kind;
    native::FileStatus status;
    if (std::error_code error = native::StatusOf(path, status)) return error;
    switch (status.kind) {
        case Kind::Regular:
            return {};
        case Kind::Missing:
            return ErrnoError(ENOENT);
        case Kind::Folder:
            return ErrnoError(EISDIR);
        case Kind::Other:
            return FileError::NotRegularFile;
    }
    return FileError::NotRegularFile;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, std::error_code& error, std::uint64_t maxBytes) {
    error = {};
    if (path.empty() || path.find('\0') != std::string::npos) {
        error = ErrnoError(ENOENT);
        return std::nullopt;
    }
    native::File file;
    if ((error = RegularOrRefused(path)) || (error = file.OpenToRead(path))) return std::nullopt;
    std::string text;
    // Read in one piece where the size is known, so that the text is not copied as it grows.
    std::uint64_t size = 0;
    if (!file.Size(size)) {
        if (size > maxBytes) {
            error = FileError::TooLarge;
            return std::nullopt;
        }
        if (size < text.max_size()) text.reserve(static_cast<std::size_t>(size));
    }
    std::array<char, 1 << 16> chunk;
    for (;;) {
        std::size_t got = 0;
        if ((error = file.Read(chunk.data(), chunk.size(), got))) return std::nullopt;
        if (got == 0) break;
        if (got > maxBytes - text.size()) {
            error = FileError::TooLarge;
            return std::nullopt;
        }
        text.append(chunk.data(), got);
    }
    if ((error = file.Close())) return std::nullopt;
    return text;
}

}  // namespace orvane
