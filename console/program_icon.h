#pragma once

#include <QIcon>

namespace orvane {

// The program's icon, 32 by 32 in a few flat colours: a console with a command line and its
// cursor mark above a scale. The main window and the version dialog show it.
QIcon ProgramIcon();

}  // namespace orvane
