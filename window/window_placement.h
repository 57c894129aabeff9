#pragma once

// Where a window restored from the settings may go. The stored bounds come from an earlier run
// on another desktop, or from a hand-edited file: a window placed where no part of its caption
// lies on a screen cannot be seen or moved, and one larger than the whole desktop helps nobody.
// Rectangles are outer bounds and screens' available areas, in the same units.

#include <vector>

#include "window/rect.h"

namespace orvane {

// The caption strip: the top of the window, by which a user grabs it to move it.
inline constexpr int CaptionHeight = 32;
// The narrowest piece of the caption strip that a user can still grab.
inline constexpr int GrabWidth = 48;

// Whether a piece of the caption strip of a window with these outer bounds, at least GrabWidth
// wide, lies on one of `areas`.
bool CaptionReachable(const Rect& outer, const std::vector<Rect>& areas);

// The size of the whole desktop: the rectangle around all of `areas`.
Size DesktopSize(const std::vector<Rect>& areas);

// `outer` moved, size kept, so that its centre is the centre of `area`.
Rect CenteredIn(const Rect& outer, const Rect& area);

}  // namespace orvane
