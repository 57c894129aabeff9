#pragma once

#include "engine/errors.h"

namespace orvane {

// The settings store could not be read or written. The message names the value or the file;
// the window shows it with a full stop added, like every other error.
class SettingsError : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace orvane
