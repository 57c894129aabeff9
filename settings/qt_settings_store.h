#pragma once

#include <QSettings>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_store.h"

namespace orvane {

// The settings store over QSettings in the platform's native format, organisation "Bremwald",
// application "Orvane": on Windows the registry key HKEY_CURRENT_USER\Software\Bremwald\Orvane
// with the subkeys SETUP and STATE; elsewhere the INI file Bremwald/Orvane.conf in the user's
// configuration folder. Every value is written as a string.
//
// Reads see the store as it was opened; writes and erasures are collected and carried out
// together by Close(), or not at all. The INI file is replaced in one step by IniFileWriter,
// so a save that fails leaves the previous file whole, and copies of the program that end at
// the same time take turns: the one that saves last wins.
//
// Texts are the program's 8-bit texts in the system's code page (UTF-8 on Linux).
class QtSettingsStore : public SettingsStore {
public:
    // Opens the store. Throws SettingsError when the existing store cannot be read.
    QtSettingsStore();
    QtSettingsStore(const QtSettingsStore&) = delete;
    QtSettingsStore& operator=(const QtSettingsStore&) = delete;

    void EraseSection(std::string_view section) override;
    void Close() override;

    // Where the settings live: the file name, or the registry path on Windows.
    QString location() const { return settings_->fileName(); }

protected:
    std::optional<std::string> ReadText(std::string_view section, std::string_view name) override;
    void WriteText(std::string_view section, std::string_view name, std::string_view text) override;

private:
    // A value to set, or, without one, a key or section to remove.
    struct Change {
        QString key;
        std::optional<QString> value;
    };
    static void Apply(const Change& change, QVariantMap& values);
    void SaveToFile();
    void SaveThroughQSettings();

    std::unique_ptr<QSettings> settings_;
    std::vector<Change> changes_;
};

}  // namespace orvane
