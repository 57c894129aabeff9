/*
 * Holds what the owner of a descriptor does alike on each platform: destructor, move assignment
 * and Close give it up through CloseHandle, and -1 marks none.
 */
#include "files/native_file.h"

#include <cerrno>

#include "files/file_error.h"

namespace orvane::native {

File::~File() {
    if (handle_ >= 0) CloseHandle(handle_);
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (handle_ >= 0) CloseHandle(handle_);
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

std::error_code File::Close() {
    int handle = handle_;
    handle_ = -1;
    return CloseHandle(handle) == 0 ? std::error_code() : ErrnoError(errno);
}

}  // namespace orvane::native
