/*
 * Answers questions about keys from one constant table that joins X11 key codes to virtual-key
 * codes and keyboard blocks. VirtualKeyFromX11KeyCode searches the table, and FollowsNumLock calls
 * it first and then judges by the virtual-key code alone. PhysicalKeys hands out the table itself,
 * for callers that go through the keys or need their blocks. Nothing here changes at run time, so
 * the functions need no order of calls.
 */
#include "editor/physical_keys.h"

#include <algorithm>

#include "editor/virtual_keys.h"

namespace orvane {
namespace {

// Letters and digits stand as character literals because their virtual-key codes equal the ASCII
// capitals and digits. F1 and Numpad0 serve as bases: F1 + 11 is 123, Numpad0 + 7 is 103. An X11
// code must have one row only, as the search stops at the first match. Virtual-key codes do
// repeat: the Shift keys 50 and 62 both give 16, and the Enter keys 36 and 104 both give 13, so a
// virtual-key code alone does not identify a physical key.
constexpr PhysicalKey Keys[] = {
    {9, vk::Escape, KeyBlock::Function},
    {10, '1', KeyBlock::Main},
    {11, '2', KeyBlock::Main},
    {12, '3', KeyBlock::Main},
    {13, '4', KeyBlock::Main},
    {14, '5', KeyBlock::Main},
    {15, '6', KeyBlock::Main},
    {16, '7', KeyBlock::Main},
    {17, '8', KeyBlock::Main},
    {18, '9', KeyBlock::Main},
    {19, '0', KeyBlock::Main},
    {20, vk::OemMinus, KeyBlock::Main},
    {21, vk::OemPlus, KeyBlock::Main},
    {22, vk::Backspace, KeyBlock::Main},
    {23, vk::Tab, KeyBlock::Main},
    {24, 'Q', KeyBlock::Main},
    {25, 'W', KeyBlock::Main},
    {26, 'E', KeyBlock::Main},
    {27, 'R', KeyBlock::Main},
    {28, 'T', KeyBlock::Main},
    {29, 'Y', KeyBlock::Main},
    {30, 'U', KeyBlock::Main},
    {31, 'I', KeyBlock::Main},
    {32, 'O', KeyBlock::Main},
    {33, 'P', KeyBlock::Main},
    {34, vk::Oem4, KeyBlock::Main},
    {35, vk::Oem6, KeyBlock::Main},
    {36, vk::Enter, KeyBlock::Main},
    {37, vk::Control, KeyBlock::Main},
    {38, 'A', KeyBlock::Main},
    {39, 'S', KeyBlock::Main},
    {40, 'D', KeyBlock::Main},
    {41, 'F', KeyBlock::Main},
    {42, 'G', KeyBlock::Main},
    {43, 'H', KeyBlock::Main},
    {44, 'J', KeyBlock::Main},
    {45, 'K', KeyBlock::Main},
    {46, 'L', KeyBlock::Main},
    {47, vk::Oem1, KeyBlock::Main},
    {48, vk::Oem7, KeyBlock::Main},
    {49, vk::Oem3, KeyBlock::Main},
    {50, vk::Shift, KeyBlock::Main},
    {51, vk::Oem5, KeyBlock::Main},
    {52, 'Z', KeyBlock::Main},
    {53, 'X', KeyBlock::Main},
    {54, 'C', KeyBlock::Main},
    {55, 'V', KeyBlock::Main},
    {56, 'B', KeyBlock::Main},
    {57, 'N', KeyBlock::Main},
    {58, 'M', KeyBlock::Main},
    {59, vk::OemComma, KeyBlock::Main},
    {60, vk::OemPeriod, KeyBlock::Main},
    {61, vk::Oem2, KeyBlock::Main},
    {62, vk::Shift, KeyBlock::Main},
    {63, vk::Multiply, KeyBlock::Keypad},
    {64, vk::Alt, KeyBlock::Main},
    {65, vk::Space, KeyBlock::Main},
    {66, vk::CapsLock, KeyBlock::Main},
    {67, vk::F1, KeyBlock::Function},
    {68, vk::F1 + 1, KeyBlock::Function},
    {69, vk::F1 + 2, KeyBlock::Function},
    {70, vk::F1 + 3, KeyBlock::Function},
    {71, vk::F1 + 4, KeyBlock::Function},
    {72, vk::F1 + 5, KeyBlock::Function},
    {73, vk::F1 + 6, KeyBlock::Function},
    {74, vk::F1 + 7, KeyBlock::Function},
    {75, vk::F1 + 8, KeyBlock::Function},
    {76, vk::F1 + 9, KeyBlock::Function},
    {77, vk::NumLock, KeyBlock::Keypad},
    {78, vk::ScrollLock, KeyBlock::Function},
    {79, vk::Numpad0 + 7, KeyBlock::Keypad},
    {80, vk::Numpad0 + 8, KeyBlock::Keypad},
    {81, vk::Numpad0 + 9, KeyBlock::Keypad},
    {82, vk::Subtract, KeyBlock::Keypad},
    {83, vk::Numpad0 + 4, KeyBlock::Keypad},
    {84, vk::Numpad0 + 5, KeyBlock::Keypad},
    {85, vk::Numpad0 + 6, KeyBlock::Keypad},
    {86, vk::Add, KeyBlock::Keypad},
    {87, vk::Numpad0 + 1, KeyBlock::Keypad},
    {88, vk::Numpad0 + 2, KeyBlock::Keypad},
    {89, vk::Numpad0 + 3, KeyBlock::Keypad},
    {90, vk::Numpad0, KeyBlock::Keypad},
    {91, vk::Decimal, KeyBlock::Keypad},
    {94, vk::Oem102, KeyBlock::Main},
    {95, vk::F1 + 10, KeyBlock::Function},
    {96, vk::F1 + 11, KeyBlock::Function},
    {104, vk::Enter, KeyBlock::Keypad},
    {105, vk::Control, KeyBlock::Main},
    {106, vk::Divide, KeyBlock::Keypad},
    {107, vk::PrintScreen, KeyBlock::Function},
    {108, vk::Alt, KeyBlock::Main},
    {110, vk::Home, KeyBlock::Navigation},
    {111, vk::Up, KeyBlock::Navigation},
    {112, vk::PageUp, KeyBlock::Navigation},
    {113, vk::Left, KeyBlock::Navigation},
    {114, vk::Right, KeyBlock::Navigation},
    {115, vk::End, KeyBlock::Navigation},
    {116, vk::Down, KeyBlock::Navigation},
    {117, vk::PageDown, KeyBlock::Navigation},
    {118, vk::Insert, KeyBlock::Navigation},
    {119, vk::Delete, KeyBlock::Navigation},
    {127, vk::Pause, KeyBlock::Function},
    {133, vk::LeftWindows, KeyBlock::Main},
    {134, vk::RightWindows, KeyBlock::Main},
    {135, vk::Menu, KeyBlock::Main},
    // The media and launch keys, which Windows reports with the codes 177 to 183.
    {173, vk::MediaPrevTrack, KeyBlock::Media},
    {174, vk::MediaPrevTrack + 1, KeyBlock::Media},
    {172, vk::MediaPrevTrack + 2, KeyBlock::Media},
    {163, vk::MediaPrevTrack + 3, KeyBlock::Media},
    {234, vk::MediaPrevTrack + 4, KeyBlock::Media},
    {165, vk::MediaPrevTrack + 5, KeyBlock::Media},
    {148, vk::MediaPrevTrack + 6, KeyBlock::Media},
};

}  // namespace

// The array lasts as long as the program, so the span stays valid; its entries come in table
// order, which is not sorted by X11 code throughout.
std::span<const PhysicalKey> PhysicalKeys() {
    return Keys;
}

int VirtualKeyFromX11KeyCode(std::uint32_t keyCode) {
    // The search is linear because the media rows run by virtual-key code, with X11 codes 173,
    // 174, 172, 163, which rules out a binary search. Code 24 finds 'Q', 81; code 92 has no row,
    // so the search reaches the end and the result is vk::None.
    auto found = std::find_if(std::begin(Keys), std::end(Keys),
                              [keyCode](const PhysicalKey& key) { return key.x11KeyCode == keyCode; });
    return found == std::end(Keys) ? vk::None : found->virtualKey;
}

bool FollowsNumLock(std::uint32_t keyCode) {
    int key = VirtualKeyFromX11KeyCode(keyCode);
    // The digits are 96 to 105 and the decimal point is 110, so the operators (106, 107, 109, 111)
    // and the keypad's Enter (13) stay out. X11 code 79 gives 103 and follows the lock; 63 gives
    // 106 and does not.
    return (key >= vk::Numpad0 && key <= vk::Numpad0 + 9) || key == vk::Decimal;
}

}  // namespace orvane
