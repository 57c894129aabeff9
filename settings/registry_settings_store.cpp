/*
 * Keeps each setting as a string value in a registry subkey named after its section, below one key
 * that the constructor opens. Each read or write opens the subkey anew and converts names and text
 * between the code page and wide characters. Registry status codes end here: a key or value that
 * is not found reads as missing, other failures become SettingsError.
 */
#include "settings/registry_settings_store.h"

#include <windows.h>

#include <algorithm>

#include "settings/settings_error.h"

namespace orvane {

RegistrySettingsStore::RegistrySettingsStore(std::wstring key)
    : location_("HKEY_CURRENT_USER\\" + CodePageFromWide(key)) {
    if (RegistryKey::CreateUnderCurrentUser(key, key_) != ERROR_SUCCESS)
        throw SettingsError("The settings cannot be read from " + location_);
}

std::optional<std::string> RegistrySettingsStore::ReadText(std::string_view section, std::string_view name) {
    RegistryKey sectionKey;
    long status = key_.OpenSubkey(WideFromCodePage(section), sectionKey);
    if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
    RegistryKey::Value value;
    if (status == ERROR_SUCCESS) status = sectionKey.ReadValue(WideFromCodePage(name), value);
    // A missing section has returned already, so this catches a section that exists without the
    // value.
    if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
    if (status != ERROR_SUCCESS)
        throw SettingsError("The settings cannot be read from " + location_ + "\\" + std::string(section));
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ)
        throw SettingsError("Invalid data type for '" + std::string(name) + "'");

    // The text ends at its first null, whether the value was stored with one or without.
    std::wstring text(value.bytes.size() / sizeof(wchar_t), L'\0');
    // Only whole characters are copied: 5 stored bytes give 2 characters, and the fifth byte is
    // dropped.
    std::copy_n(value.bytes.begin(), text.size() * sizeof(wchar_t), reinterpret_cast<std::uint8_t*>(text.data()));
    // Without a null, find gives npos and min keeps the full length.
    text.resize(std::min(text.size(), text.find(L'\0')));
    return CodePageFromWide(text);
}

void RegistrySettingsStore::WriteText(std::string_view section, std::string_view name, std::string_view text) {
    RegistryKey sectionKey;
    if (key_.CreateSubkey(WideFromCodePage(section), sectionKey) != ERROR_SUCCESS ||
        sectionKey.WriteString(WideFromCodePage(name), WideFromCodePage(text)) != ERROR_SUCCESS)
        FailToSave(section);
}

void RegistrySettingsStore::EraseSection(std::string_view section) {
    long status = key_.DeleteSubkey(WideFromCodePage(section));
    // Erasing a section that does not exist counts as done.
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) FailToSave(section);
}

void RegistrySettingsStore::FailToSave(std::string_view section) const {
    throw SettingsError("The settings cannot be saved to " + location_ + "\\" + std::string(section));
}

}  // namespace orvane
