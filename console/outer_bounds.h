#pragma once

// A window's outer bounds as the settings keep them: its position, and its client size with
// the designed frame. The outer size counts the designed frame, not the one the window system
// draws: that one is unknown until the window is first shown and differs between desktops,
// and a size saved with one frame and restored with another would shrink or grow the window a
// little every run.

#include <QRect>

class QWidget;

namespace orvane {

QRect OuterBounds(const QWidget& window);
void SetOuterBounds(QWidget& window, const QRect& outer);
// The smallest outer size that the window's controls fit in.
QSize MinimumOuterSize(const QWidget& window);
// Moves the window, size kept, to the middle of the primary screen.
void CenterOnScreen(QWidget& window);

}  // namespace orvane
