#pragma once

// Fixed texts and names of the window program, in one place, in UTF-8. The engine's texts are in
// engine/messages.h, the designed font and size in settings/designed_look.h.

#include <string>
#include <string_view>

#include "engine/messages.h"

namespace orvane::window_text {

// The application title: the taskbar entry and the title of every error box.
inline constexpr std::string_view Title = "Orvane";
inline constexpr std::string_view HelpFile = "Orvane.hlp";
inline constexpr std::string_view HelpCaption = "Orvane Help";
// The save dialog's one file type: every name that ends in "txt".
inline constexpr std::string_view SaveFilterName = "Text file";
inline constexpr std::string_view SaveFilterPattern = "*txt";
// The command display's context menu.
inline constexpr std::string_view Paste = "&Paste";

// The version dialog.
inline constexpr std::string_view VersionCaption = "Version";
inline constexpr std::string_view Credit = "Programmed by Bremwald";
inline constexpr std::string_view ReleaseDate = "2001/02/17";
inline constexpr std::string_view Ok = "OK";
// "2001/02/17 ver 1.7a": the date line under the credit.
inline std::string DateLine() {
    return std::string(ReleaseDate) + " ver " + std::string(text::VersionNumber);
}
// The dialogs' own font: a Japanese proportional Gothic, 12 pixels high.
inline constexpr std::string_view DialogFontFamily = "ＭＳ Ｐゴシック";
inline constexpr int DialogFontPixels = 12;
// The version line's font, 16 pixels high (12 points at 96 dots per inch).
inline constexpr int VersionFontPixels = 16;

// The status bar's panels 1 to 3 before a pair is shown: "TBD >> TBD".
inline constexpr std::string_view NoUnit = text::NoUnit;
inline constexpr std::string_view PairSeparator = text::PairSeparator;

// What an error box says for an error: its message with a full stop added.
inline std::string ErrorBoxText(std::string_view message) {
    return std::string(message) + ".";
}
inline constexpr std::string_view UnknownError = "Unknown error";

}  // namespace orvane::window_text
