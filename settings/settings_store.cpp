#include "settings/settings_store.h"

#include <charconv>

namespace orvane {

std::optional<int> SettingsStore::ParseInteger(std::string_view text) {
    // from_chars takes an optional minus and decimal digits only: no spaces, no plus sign and
    // no hexadecimal form, which is exactly the stored form (leading zeros are tolerated).
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int SettingsStore::ReadInteger(std::string_view section, std::string_view name, int defaultValue) {
    std::optional<std::string> text = ReadText(section, name);
    if (!text) return defaultValue;
    return ParseInteger(*text).value_or(defaultValue);
}

std::string SettingsStore::ReadString(std::string_view section, std::string_view name, std::string_view defaultValue) {
    return ReadText(section, name).value_or(std::string(defaultValue));
}

bool SettingsStore::ReadBool(std::string_view section, std::string_view name, bool defaultValue) {
    return ReadInteger(section, name, defaultValue ? 1 : 0) != 0;
}

void SettingsStore::WriteInteger(std::string_view section, std::string_view name, int value) {
    WriteText(section, name, std::to_string(value));
}

void SettingsStore::WriteString(std::string_view section, std::string_view name, std::string_view value) {
    WriteText(section, name, value);
}

void SettingsStore::WriteBool(std::string_view section, std::string_view name, bool value) {
    WriteText(section, name, value ? "1" : "0");
}

}  // namespace orvane
