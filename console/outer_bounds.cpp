/*
 * Adds the same fixed margins when a window's bounds are read and takes them off when they are
 * set, so reading and setting again asks for the same client size.
 */
#include "console/outer_bounds.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orvane {
namespace {

// The frame of the designed window: 344 by 266 outside for a client area of 336 by 239.
constexpr QMargins DesignedFrame(4, 23, 4, 4);

}  // namespace

QRect OuterBounds(const QWidget& window) {
    return {window.pos(), window.size().grownBy(DesignedFrame)};
}

void SetOuterBounds(QWidget& window, const QRect& outer) {
    window.resize(outer.size().shrunkBy(DesignedFrame));
    window.move(outer.topLeft());
}

// Width and height each take the larger of the hint and the set minimum; a client minimum of 336
// by 239 gives 344 by 266.
QSize MinimumOuterSize(const QWidget& window) {
    return window.minimumSizeHint().expandedTo(window.minimumSize()).grownBy(DesignedFrame);
}

void CenterOnScreen(QWidget& window) {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    QRect outer = OuterBounds(window);
    outer.moveCenter(primary->availableGeometry().center());
    window.move(outer.topLeft());
}

}  // namespace orvane
