#pragma once

// The key layer: turns the platform's key events into the Windows virtual-key codes that the
// command line editor acts on. The code comes from the physical key wherever the platform tells
// it, so that Shift+1 still gives the key code of 1 and the punctuation keys 186 to 191 give
// their code whatever the keyboard layout prints on them:
//   - on X11 from the key code of the event (the native scan code; evdev numbering, looked up
//     in the table of physical_keys.h);
//   - on Windows from the native virtual key, which is already the code wanted;
//   - elsewhere, and for events without a native code, from Qt's key code, reading shifted
//     symbols as the keys of a US keyboard that give them.
// Everything here is a table or a pure function: no window is needed to use or test it.

#include <cstdint>
#include <string_view>

namespace orvane {

enum class KeySource { X11KeyCode, WindowsVirtualKey, QtKey };

// Where key codes come from on the Qt platform plugin of this name ("xcb", "windows", ...).
KeySource KeySourceForPlatform(std::string_view platformName);

// What the key layer reads of a key event.
struct KeyStroke {
    int qtKey = 0;        // Qt::Key
    bool keypad = false;  // the event carries Qt::KeypadModifier
    std::uint32_t nativeScanCode = 0;
    std::uint32_t nativeVirtualKey = 0;
};

// The virtual-key code of a Qt key code; vk::None for a key without one.
int VirtualKeyFromQtKey(int qtKey, bool keypad);
// The virtual-key code of a key event, read as `source` says.
int VirtualKeyOf(const KeyStroke& stroke, KeySource source);

}  // namespace orvane
