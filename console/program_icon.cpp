#include "console/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace orvane {
namespace {

constexpr int IconSize = 32;

// The icon's design on its grid of 32 by 32, drawn `scale` times as large.
QPixmap DrawIcon(int scale) {
    QPixmap pixmap(IconSize * scale, IconSize * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(scale, scale);
    painter.fillRect(1, 3, 30, 26, Qt::darkGray);  // the window's frame
    painter.fillRect(3, 5, 26, 10, Qt::black);     // the command line
    painter.fillRect(5, 12, 6, 2, Qt::white);      // its cursor mark
    painter.fillRect(3, 17, 26, 10, Qt::yellow);   // the scale
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    for (int x = 5; x <= 27; x += 4) painter.drawLine(QLineF(x + 0.5, 17, x + 0.5, x % 8 == 5 ? 24 : 21));
    return pixmap;
}

}  // namespace

// Drawn for screens of one, two and three device pixels to the pixel, so that no screen shows
// it enlarged and blurred.
QIcon ProgramIcon() {
    QIcon icon;
    for (int scale : {1, 2, 3}) icon.addPixmap(DrawIcon(scale));
    return icon;
}

}  // namespace orvane
