#pragma once

// The window as designed, in pixels at 96 dots per inch: where it starts, the heights of the
// command line's panel and of the status bar, the status bar's panels, the blink and the version
// dialog's layout. Both windows build themselves from these; the outer size and the controls'
// look are in settings/designed_look.h, which the settings fall back to.

#include <array>
#include <cstddef>
#include <string_view>

#include "window/rect.h"
#include "window/window_texts.h"

namespace orvane::design {

// The designed position; the first start centres the window instead (the settings' defaults).
inline constexpr int FormLeft = 281, FormTop = 467;
// Panel1, the command line's panel, keeps this height at the top; the status bar its own at the
// bottom; the transcript's panel takes the rest. Each panel's bevel is one pixel wide.
inline constexpr int Panel1Height = 32;
inline constexpr int StatusBarHeight = 19;
// The blink of the cursor mark, in milliseconds.
inline constexpr int BlinkInterval = 350;

// The status bar's panels, left to right: a spacer, the from-unit, ">>", the to-unit, a spacer,
// the last command line, which takes the rest of the bar.
enum class PanelLook { Flat, Raised, Lowered };
enum class PanelAlign { Left, Centre, Right };
struct StatusPanel {
    int width;  // 0: the rest of the bar
    PanelAlign align;
    PanelLook look;  // the unit pair's panels look lowered while hold mode holds it
    std::string_view text;
};
enum StatusPanelIndex { Spacer, FromUnit, Separator, ToUnit, Spacer2, LastCommand, StatusPanelCount };
inline constexpr std::array<StatusPanel, StatusPanelCount> StatusPanels{{
    {2, PanelAlign::Left, PanelLook::Flat, ""},
    {40, PanelAlign::Right, PanelLook::Raised, window_text::NoUnit},
    {20, PanelAlign::Centre, PanelLook::Flat, window_text::PairSeparator},
    {40, PanelAlign::Left, PanelLook::Raised, window_text::NoUnit},
    {10, PanelAlign::Left, PanelLook::Flat, ""},
    {0, PanelAlign::Left, PanelLook::Lowered, ""},
}};

// The version dialog: its client size and where each control stands. The two lines under the
// version keep their right edges and grow to the left with their text.
namespace version_dialog {
inline constexpr Size ClientSize{275, 113};
inline constexpr Rect Icon{16, 8, 32, 32};
inline constexpr Point VersionLine{64, 16};
inline constexpr int CreditRight = 260, CreditTop = 48;
inline constexpr int DateRight = 180, DateTop = 64;
inline constexpr Rect OkButton{200, 80, 67, 25};
}  // namespace version_dialog

// The help document as both help windows lay it out, in pixels at 96 dots per inch: the indent
// of each level of lists and quotes (drawn at most DeepestIndent deep), the marker a list item's
// text hangs after, a table's columns (each as wide as its widest cell among the first
// RowsMeasured rows, at most WidestColumn, ColumnGap apart), and the headings' sizes against
// the text's, by level.
namespace help_layout {
inline constexpr int IndentPerLevel = 22;
inline constexpr int DeepestIndent = 8;
inline constexpr int MarkerWidth = 18;
inline constexpr int ColumnGap = 18;
inline constexpr int WidestColumn = 260;
inline constexpr std::size_t RowsMeasured = 200;
inline constexpr double HeadingScale[] = {1.0, 1.6, 1.35, 1.15, 1.05, 1.0, 1.0};
}  // namespace help_layout

}  // namespace orvane::design
