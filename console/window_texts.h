#pragma once

// Fixed texts and names of the window program, in one place. The engine's texts are in
// engine/messages.h, the designed font and size in settings/designed_look.h.

#include <string_view>

namespace orvane::window_text {

// The application title: the taskbar entry and the title of every error box.
inline constexpr std::string_view Title = "Orvane";
inline constexpr std::string_view HelpFile = "Orvane.hlp";
inline constexpr std::string_view SaveFilter = "Text file (*txt)";

// The version dialog.
inline constexpr std::string_view VersionCaption = "Version";
inline constexpr std::string_view Credit = "Programmed by Bremwald";
inline constexpr std::string_view ReleaseDate = "2001/02/17";
inline constexpr std::string_view Ok = "OK";
// The dialogs' own font: a Japanese proportional Gothic, 12 pixels high.
inline constexpr std::string_view DialogFontFamily = "ＭＳ Ｐゴシック";
inline constexpr int DialogFontPixels = 12;
// The version line's font, 16 pixels high (12 points at 96 dots per inch).
inline constexpr int VersionFontPixels = 16;

}  // namespace orvane::window_text
