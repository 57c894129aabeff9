#include "files/regular_file_reader.h"

#include <algorithm>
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

std::error_code Open(const std::string& path, native::File& file) {
    if (path.empty() || path.find('\0') != std::string::npos) return ErrnoError(ENOENT);
    if (std::error_code error = RegularOrRefused(path)) return error;
    return file.OpenToRead(path);
}

// What reading does with bytes beyond the limit.
enum class Beyond { Refuse, Stop };

// Reads from where the file stands to its end, or to `maxBytes` bytes.
std::error_code ReadToEnd(native::File& file, std::uint64_t maxBytes, Beyond beyond, std::uint64_t sizeHint,
                          std::string& text) {
    // Read in one piece where the size is known, so that the text is not copied as it grows.
    text.reserve(static_cast<std::size_t>(std::min(sizeHint, maxBytes)));
    std::array<char, 1 << 16> chunk;
    for (;;) {
        std::size_t got = 0;
        if (std::error_code error = file.Read(chunk.data(), chunk.size(), got)) return error;
        if (got == 0) return file.Close();
        if (got > maxBytes - text.size()) {
            if (beyond == Beyond::Refuse) return FileError::TooLarge;
            text.append(chunk.data(), static_cast<std::size_t>(maxBytes - text.size()));
            return file.Close();
        }
        text.append(chunk.data(), got);
    }
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, std::uint64_t maxBytes, std::error_code& error) {
    native::File file;
    std::uint64_t size = 0;
    if ((error = Open(path, file)) || (error = file.Size(size))) return std::nullopt;
    if (size > maxBytes) {
        error = FileError::TooLarge;
        return std::nullopt;
    }
    std::string text;
    if ((error = ReadToEnd(file, maxBytes, Beyond::Refuse, size, text))) return std::nullopt;
    return text;
}

std::optional<std::string> ReadRegularFileEnd(const std::string& path, std::uint64_t maxBytes, bool& cut,
                                              std::error_code& error) {
    native::File file;
    std::uint64_t size = 0;
    cut = false;
    if ((error = Open(path, file)) || (error = file.Size(size))) return std::nullopt;
    if (size > maxBytes) {
        if ((error = file.Seek(size - maxBytes))) return std::nullopt;
        cut = true;
    }
    std::string text;
    // Should the file have grown since its size was taken, what came after is left for the next read.
    if ((error = ReadToEnd(file, maxBytes, Beyond::Stop, std::min(size, maxBytes), text))) return std::nullopt;
    return text;
}

}  // namespace orvane
