#pragma once

#include "settings/settings_store.h"
#include "settings/settings_target.h"

namespace orvane {

// The restore, first step of FormCreate: window bounds (a stored position of 0, 0, or one that
// leaves no part of the caption on a screen, centres the window), the fonts and colours of
// Label1 and output, hold mode, then the unit pair, which the window looks up in its unit table
// and shows (or "TBD") with the look of hold mode. Each setting is applied right after it is
// read, so an error that ends the restore (SettingsError) leaves everything before it restored
// and everything after it as it was; the pair once both names are read. Closes the store at the
// end.
void RestoreSettings(SettingsStore& store, SettingsTarget& form);

// The save, after the unit table is released in FormDestroy: erases both sections and writes
// the fifteen settings afresh from the window: its bounds and looks, hold mode and the names of
// the pair it shows. Hold mode and the pair are written only when the pair shown is one of the
// table's (UnitPair::installed); otherwise the stored ones stay as they are. Closes the store,
// which is where a store that cannot be written throws SettingsError.
void SaveSettings(SettingsStore& store, const SettingsTarget& form);

}  // namespace orvane
