#pragma once

namespace orvane {

// Makes the window's own widgets (the command display, the transcript, the status panels) known
// to assistive technology through the interfaces of console/*_accessible.h. Call it before any
// of them is made: Qt keeps the interface it first made for a widget until the widget goes.
// Calls after the first do nothing.
void InstallAccessibleInterfaces();

}  // namespace orvane
