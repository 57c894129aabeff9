#pragma once

namespace orvane {

// The dialogs' own font, a Japanese proportional Gothic, is named as the program has always
// named it. Where no font of that name is installed it is drawn with the first installed of a
// few free proportional Japanese Gothics (the project installs one, fonts-ipafont-gothic),
// rather than with whatever font the desktop picks for an unknown name. Texts in other fonts
// that hold Japanese characters, such as the error boxes' messages, fall back to the same fonts
// through the desktop's own font fallback. Run once, before any window is created.
void SubstituteDialogFont();

}  // namespace orvane
