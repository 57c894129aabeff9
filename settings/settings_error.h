#pragma once

#include <stdexcept>

namespace orvane {

// The settings store could not be read or written. The message names the value or the file;
// the window shows it with a full stop added, like every other error.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orvane
