#pragma once

// The settings store keeps the window's look and the hold state between runs. Settings are
// named values in sections ("SETUP", "STATE"); each value is held as text:
//
//     integer   signed decimal ("266", "-2147483640"); text that is no integer reads as missing
//     boolean   "1" or "0"; read as an integer, any non-zero value is true
//     text      the text itself
//
// SettingsStore carries these encodings over two primitives that a backend provides (read and
// write one text). QtSettingsStore keeps them in an INI file through QSettings (the Qt window),
// RegistrySettingsStore in the Windows registry (the Windows window); form_settings.h has the
// restore and save procedures that both windows run at start and at the end. The store never
// shows anything: failures leave it as SettingsError.
//
// A store is opened by constructing it, used, and closed with Close(); nothing of it stays
// open between the restore and the save.

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Reads give `defaultValue` for a missing value (and, for integers and booleans, for text
    // that is no integer). A value that exists but is not text throws SettingsError.
    int ReadInteger(std::string_view section, std::string_view name, int defaultValue);
    std::string ReadString(std::string_view section, std::string_view name, std::string_view defaultValue);
    bool ReadBool(std::string_view section, std::string_view name, bool defaultValue);

    void WriteInteger(std::string_view section, std::string_view name, int value);
    void WriteString(std::string_view section, std::string_view name, std::string_view value);
    void WriteBool(std::string_view section, std::string_view name, bool value);

    // Removes the section with all its values.
    virtual void EraseSection(std::string_view section) = 0;
    // Makes what was written permanent and ends the use of the store. Throws SettingsError
    // when the store cannot be written.
    virtual void Close() = 0;

    // The integer that `text` encodes, or nothing when it is no signed decimal within 32 bits.
    static std::optional<int> ParseInteger(std::string_view text);

protected:
    // The value's text, or nothing when the value is missing.
    virtual std::optional<std::string> ReadText(std::string_view section, std::string_view name) = 0;
    virtual void WriteText(std::string_view section, std::string_view name, std::string_view text) = 0;
};

}  // namespace orvane
