#pragma once

#include "engine/engine.h"
#include "settings/settings_store.h"
#include "settings/settings_target.h"

namespace orvane {

// The restore, first step of FormCreate: window bounds (a stored position of 0, 0 centres the
// window), the fonts and colours of Label1 and output, then hold mode and the unit pair through
// Engine::RestoreState, which looks the names up in the loaded table and shows the pair (or
// "TBD") with the bevels of the hold state. Each setting is applied right after it is read, so
// an error that ends the restore (SettingsError) leaves everything before it restored and
// everything after it as it was; the pair, and the panels that show it, once both names are
// read. Closes the store at the end.
void RestoreSettings(SettingsStore& store, SettingsTarget& form, Engine& engine);

// The save, after the unit table is released in FormDestroy: erases both sections and writes
// the fifteen settings afresh from the window, `holdMode` and the texts of status panels 1 and
// 3. Closes the store, which is where a store that cannot be written throws SettingsError.
void SaveSettings(SettingsStore& store, const SettingsTarget& form, bool holdMode);

}  // namespace orvane
