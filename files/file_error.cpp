/*
 * Lets FileError values travel as std::error_code, with a category of their own that supplies
 * their messages.
 */
#include "files/file_error.h"

#include <cerrno>
#include <string>

namespace orvane {
namespace {

class Category : public std::error_category {
public:
    const char* name() const noexcept override { return "orvane.files"; }
    std::string message(int value) const override {
        switch (static_cast<FileError>(value)) {
            case FileError::NotRegularFile:
                return "Not a regular file";
            case FileError::TooLarge:
                return "Larger than the program reads";
        }
        return "Unknown error";
    }
};

}  // namespace

const std::error_category& FileErrorCategory() {
    // Error categories compare by address, so codes made from FileError are equal only because
    // they share this one object.
    static const Category category;
    return category;
}

std::error_code make_error_code(FileError error) {
    return {static_cast<int>(error), FileErrorCategory()};
}

std::error_code ErrnoError(int number) {
    // A code of 0 would read as success and hide the failure.
    return {number ? number : EIO, std::generic_category()};
}

}  // namespace orvane
