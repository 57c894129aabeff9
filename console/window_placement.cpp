/*
 * Works out from screen rectangles whether a window's top strip can still be reached and how large
 * the desktop is.
 */
#include "console/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvane {

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
    return areas;
}

bool CaptionReachable(const QRect& outer, const QList<QRect>& areas) {
    QRect caption(outer.topLeft(), QSize(outer.width(), CaptionHeight));
    // One area alone must show GrabWidth of the strip; parts on two screens are not added up.
    for (const QRect& area : areas)
        if (caption.intersected(area).width() >= GrabWidth) return true;
    return false;
}

QSize DesktopSize(const QList<QRect>& areas) {
    QRect desktop;
    for (const QRect& area : areas) desktop = desktop.united(area);
    return desktop.size();
}

}  // namespace orvane
