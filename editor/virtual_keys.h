#pragma once

// The key codes that the command line editor acts on: Windows virtual-key codes, whatever the
// platform delivers. Each front-end's key layer turns its platform's key events into them; on
// Windows they come as they are.

namespace orvane::vk {

inline constexpr int None = 0;  // a key that the editor ignores
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int PrintScreen = 44;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;
inline constexpr int Digit9 = 57;
inline constexpr int A = 65;
inline constexpr int Z = 90;
inline constexpr int LeftWindows = 91;
inline constexpr int RightWindows = 92;
inline constexpr int Menu = 93;
inline constexpr int Numpad0 = 96;
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112;
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
inline constexpr int MediaPrevTrack = 177;  // first code of the punctuation range
inline constexpr int Oem1 = 186;            // ";:" on a US keyboard: gives "*"
inline constexpr int OemPlus = 187;         // "=+": gives "+"
inline constexpr int OemComma = 188;        // ",<": gives ","
inline constexpr int OemMinus = 189;        // "-_": gives "-"
inline constexpr int OemPeriod = 190;       // ".>": gives "."
inline constexpr int Oem2 = 191;            // "/?": gives "/"
inline constexpr int Oem3 = 192;            // "`~"
inline constexpr int Oem4 = 219;            // "[{"
inline constexpr int Oem5 = 220;            // "\|"
inline constexpr int Oem6 = 221;            // "]}"
inline constexpr int Oem7 = 222;            // "'\""
inline constexpr int Oem102 = 226;          // the extra key beside the left Shift on ISO keyboards

}  // namespace orvane::vk
