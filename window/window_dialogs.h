#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "window/control_look.h"

namespace orvane {

// The few things the window asks of the desktop that wait for the user: the error box and the
// modal dialogs. Each window has its own; tests put a recorder in their place so that nothing
// blocks.
class WindowDialogs {
public:
    virtual ~WindowDialogs() = default;

    // An error box titled "Orvane"; returns when the user has closed it. The message is UTF-8,
    // or the system's 8-bit bytes where it is no valid UTF-8 (an error from the system).
    virtual void ShowError(std::string_view message) = 0;
    // The save dialog for text files, opened on `fileName` (the engine's bytes): the name
    // accepted, exactly as the dialog returns it, or nothing when cancelled.
    virtual std::optional<std::string> AskSaveFileName(const std::string& fileName) = 0;
    // The font dialog, opened on `offered`: the font accepted, or nothing.
    virtual std::optional<FontChoice> AskFont(const FontChoice& offered) = 0;
    // The colour dialog, opened on the colour value `offered`: the plain colour value accepted,
    // or nothing.
    virtual std::optional<std::int32_t> AskColor(std::int32_t offered) = 0;
};

}  // namespace orvane
