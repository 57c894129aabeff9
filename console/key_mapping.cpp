/*
 * Turns a key stroke into one virtual-key code, whichever platform delivered it. The platform's
 * name picks a KeySource, and the source decides which field of the stroke counts: the X11 key
 * code, the Windows virtual key or Qt's key code. The two native sources fall back on Qt's code
 * when the stroke carries no usable native one, so the Qt tables serve every platform.
 */
#include "console/key_mapping.h"

#include <Qt>
#include <algorithm>
#include <array>
#include <utility>

#include "editor/physical_keys.h"
#include "editor/virtual_keys.h"

namespace orvane {
namespace {

using KeyPair = std::pair<int, int>;  // platform code, virtual-key code

// Qt key codes that are no letter or digit, on the main keyboard. Shifted symbols count as the
// key that gives them on a US keyboard.
constexpr KeyPair QtKeys[] = {
    {Qt::Key_Backspace, vk::Backspace},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Enter},
    {Qt::Key_Enter, vk::Enter},
    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},
    {Qt::Key_Alt, vk::Alt},
    {Qt::Key_Pause, vk::Pause},
    {Qt::Key_CapsLock, vk::CapsLock},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::PageUp},
    {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Print, vk::PrintScreen},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Meta, vk::LeftWindows},
    {Qt::Key_Menu, vk::Menu},
    {Qt::Key_NumLock, vk::NumLock},
    {Qt::Key_ScrollLock, vk::ScrollLock},
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Semicolon, vk::Oem1},
    {Qt::Key_Colon, vk::Oem1},
    {Qt::Key_Equal, vk::OemPlus},
    {Qt::Key_Plus, vk::OemPlus},
    {Qt::Key_Comma, vk::OemComma},
    {Qt::Key_Less, vk::OemComma},
    {Qt::Key_Minus, vk::OemMinus},
    {Qt::Key_Underscore, vk::OemMinus},
    {Qt::Key_Period, vk::OemPeriod},
    {Qt::Key_Greater, vk::OemPeriod},
    {Qt::Key_Slash, vk::Oem2},
    {Qt::Key_Question, vk::Oem2},
    {Qt::Key_QuoteLeft, vk::Oem3},
    {Qt::Key_AsciiTilde, vk::Oem3},
    {Qt::Key_BracketLeft, vk::Oem4},
    {Qt::Key_BraceLeft, vk::Oem4},
    {Qt::Key_Backslash, vk::Oem5},
    {Qt::Key_Bar, vk::Oem5},
    {Qt::Key_BracketRight, vk::Oem6},
    {Qt::Key_BraceRight, vk::Oem6},
    {Qt::Key_Apostrophe, vk::Oem7},
    {Qt::Key_QuoteDbl, vk::Oem7},
    {Qt::Key_MediaPrevious, vk::MediaPrevTrack},
    {Qt::Key_MediaStop, vk::MediaPrevTrack + 1},
    {Qt::Key_MediaTogglePlayPause, vk::MediaPrevTrack + 2},
    {Qt::Key_MediaPlay, vk::MediaPrevTrack + 2},
    {Qt::Key_LaunchMail, vk::MediaPrevTrack + 3},
    {Qt::Key_LaunchMedia, vk::MediaPrevTrack + 4},
    {Qt::Key_Launch0, vk::MediaPrevTrack + 5},
    {Qt::Key_Launch1, vk::MediaPrevTrack + 6},
};

// Qt key codes of the keypad's operator and decimal keys (digits are handled apart).
constexpr KeyPair QtKeypadKeys[] = {
    {Qt::Key_Asterisk, vk::Multiply}, {Qt::Key_Plus, vk::Add},      {Qt::Key_Minus, vk::Subtract},
    {Qt::Key_Period, vk::Decimal},    {Qt::Key_Comma, vk::Decimal}, {Qt::Key_Slash, vk::Divide},
    {Qt::Key_Enter, vk::Enter},
};

// The first match wins, so a code listed twice in a table would take its upper entry. The keypad
// branch of VirtualKeyFromQtKey tests the result as a condition, which needs vk::None to be 0.
template <std::size_t N>
int Lookup(const KeyPair (&table)[N], int code) {
    auto found = std::find_if(std::begin(table), std::end(table), [code](const KeyPair& p) { return p.first == code; });
    return found == std::end(table) ? vk::None : found->second;
}

// Tells a keypad key that types a digit or decimal sign from one that moves the cursor. Point and
// comma both count, as keyboard layouts differ in their decimal sign.
bool IsDigitOrPoint(int qtKey) {
    return (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || qtKey == Qt::Key_Period || qtKey == Qt::Key_Comma;
}

// Goes by the key code except in two cases, where Qt's code decides. For example, keypad 7 with
// Num Lock off comes as Qt::Key_Home, which is no digit, and gives vk::Home; with Num Lock on it
// comes as Qt::Key_7 and goes by its key code.
int FromX11(const KeyStroke& stroke) {
    // Events made up by software (and some input methods) carry no key code.
    if (stroke.nativeScanCode == 0) return VirtualKeyFromQtKey(stroke.qtKey, stroke.keypad);
    // With Num Lock off, a keypad digit key is the cursor key Qt names.
    if (FollowsNumLock(stroke.nativeScanCode) && !IsDigitOrPoint(stroke.qtKey))
        return VirtualKeyFromQtKey(stroke.qtKey, false);
    // From here the character Qt reports no longer matters, only the key that was pressed.
    return VirtualKeyFromX11KeyCode(stroke.nativeScanCode);
}

}  // namespace

// The names are the ones Qt gives its platform plugins, compared exactly. Any other, such as
// "wayland" or "offscreen", is served by Qt's key codes.
KeySource KeySourceForPlatform(std::string_view platformName) {
    if (platformName == "xcb") return KeySource::X11KeyCode;
    if (platformName == "windows") return KeySource::WindowsVirtualKey;
    return KeySource::QtKey;
}

// The keypad is tried first because the same Qt code means different keys: Qt::Key_Asterisk is
// vk::Multiply on the keypad but '8' on the main keyboard. Likewise Qt::Key_7 gives vk::Numpad0 +
// 7 or plain '7'. A key in neither table gives vk::None.
int VirtualKeyFromQtKey(int qtKey, bool keypad) {
    bool digit = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
    if (keypad) {
        if (digit) return vk::Numpad0 + (qtKey - Qt::Key_0);
        // A keypad key that is not in this table, such as Qt::Key_Home, goes on to the main table
        // below.
        if (int code = Lookup(QtKeypadKeys, qtKey)) return code;
    }
    if (digit || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;  // Qt uses the same codes there
    return Lookup(QtKeys, qtKey);
}

int VirtualKeyOf(const KeyStroke& stroke, KeySource source) {
    switch (source) {
        case KeySource::X11KeyCode:
            return FromX11(stroke);
        case KeySource::WindowsVirtualKey:
            // Zero or a value above 0xFFFF is passed over for Qt's code, so the cast to int cannot
            // change the value.
            if (stroke.nativeVirtualKey != 0 && stroke.nativeVirtualKey <= 0xFFFF)
                return static_cast<int>(stroke.nativeVirtualKey);
            return VirtualKeyFromQtKey(stroke.qtKey, stroke.keypad);
        case KeySource::QtKey:
            break;
    }
    // Stands after the switch so that a source value matching no case still returns a code.
    return VirtualKeyFromQtKey(stroke.qtKey, stroke.keypad);
}

}  // namespace orvane
