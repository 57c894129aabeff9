#pragma once

#include <system_error>

namespace orvane {

// The errors of our own when a user's file is read or written. Every other failure is the
// system's error number, in std::generic_category().
enum class FileError {
    NotRegularFile = 1,  // a FIFO, a device or a socket where a file was expected
    TooLarge,            // more bytes than the reader takes from this file
};

const std::error_category& FileErrorCategory();
std::error_code make_error_code(FileError error);

// The system's error number as an error code; EIO where it left none.
std::error_code ErrnoError(int number);

}  // namespace orvane

template <>
struct std::is_error_code_enum<orvane::FileError> : std::true_type {};
