#include "console/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace orvane {

QIcon ProgramIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(1, 3, 30, 26, Qt::darkGray);  // the window's frame
    painter.fillRect(3, 5, 26, 10, Qt::black);     // the command line
    painter.fillRect(5, 12, 6, 2, Qt::white);      // its cursor mark
    painter.fillRect(3, 17, 26, 10, Qt::yellow);   // the scale
    painter.setPen(Qt::black);
    for (int x = 5; x <= 27; x += 4) painter.drawLine(x, 17, x, x % 8 == 5 ? 23 : 20);
    return QIcon(pixmap);
}

}  // namespace orvane
