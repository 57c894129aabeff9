#pragma once

#include <string>
#include <string_view>

#include "settings/registry_key.h"
#include "settings/settings_store.h"

namespace orvane {

// The settings store in the Windows registry: the key HKEY_CURRENT_USER\Software\Bremwald\Orvane,
// one subkey per section ("SETUP", "STATE"), one plain string value (REG_SZ) per setting.
//
// Opening creates the key when it is missing, also for a restore. Every write and erasure goes
// to the registry at once, so a save that fails halfway leaves the values written before it.
// A missing section or value reads as missing; a value of another type than a string (plain or
// expandable, the latter read as it stands) throws SettingsError naming the value.
//
// Two copies of the program do not coordinate: each saves when it ends, and the one that ends
// last decides what the next start finds.
class RegistrySettingsStore : public SettingsStore {
public:
    static constexpr std::wstring_view DefaultKey = L"Software\\Bremwald\\Orvane";

    // Opens the store at `key` under HKEY_CURRENT_USER (tests give a key of their own). Throws
    // SettingsError when the key can be neither created nor opened.
    explicit RegistrySettingsStore(std::wstring key = std::wstring(DefaultKey));

    void EraseSection(std::string_view section) override;
    void Close() override { key_.Close(); }

    // Where the settings live, as a user finds them in the registry editor.
    std::string location() const { return location_; }

protected:
    std::optional<std::string> ReadText(std::string_view section, std::string_view name) override;
    void WriteText(std::string_view section, std::string_view name, std::string_view text) override;

private:
    [[noreturn]] void FailToSave(std::string_view section) const;

    std::string location_;
    RegistryKey key_;
};

}  // namespace orvane
