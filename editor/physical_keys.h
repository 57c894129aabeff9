#pragma once

// The physical keys of a PC keyboard, numbered as the X server numbers them (evdev: the Linux
// input code plus 8), each with the virtual-key code the command line editor acts on and the
// block of the keyboard it sits in. A plain table, free of Qt, so that code without a window
// (the checks of the shipped unit table among it) can ask which keys there are and what they do.

#include <cstdint>
#include <span>

namespace orvane {

enum class KeyBlock {
    Main,        // letters, digits, punctuation, space and the modifiers around them
    Function,    // Escape, F1 to F12, Print Screen, Scroll Lock, Pause
    Navigation,  // arrows, Insert, Delete, Home, End, Page Up, Page Down
    Keypad,
    Media,  // media and launch keys
};

struct PhysicalKey {
    std::uint32_t x11KeyCode;
    int virtualKey;
    KeyBlock block;
};

// Every key of the table, one entry per physical key.
std::span<const PhysicalKey> PhysicalKeys();

// The virtual-key code of an X11 (evdev) key code; vk::None for a key without one.
int VirtualKeyFromX11KeyCode(std::uint32_t keyCode);

// Whether the meaning of the key follows Num Lock: the keypad's digits and decimal point, which
// are cursor keys while Num Lock is off, as on Windows.
bool FollowsNumLock(std::uint32_t keyCode);

}  // namespace orvane
