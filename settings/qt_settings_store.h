#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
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
// configuration folder ($XDG_CONFIG_HOME, or ~/.config), where QSettings keeps it too. Every
// value is written as a string.
//
// Reads see the store as it was opened; writes and erasures are collected and carried out
// together by Close(), or not at all. The INI file is read and replaced by IniFileWriter: a
// file that is no regular file (a FIFO, a device) reads as no file at all, a save that fails
// leaves the previous file whole, and copies of the program that end at the same time take
// turns: the one that saves last wins.
//
// Texts are the program's 8-bit texts in the system's code page (UTF-8 on Linux).
class QtSettingsStore : public SettingsStore {
public:
    // Opens the store. Throws SettingsError when the existing store cannot be read.
    QtSettingsStore();
    ~QtSettingsStore() override;
    QtSettingsStore(const QtSettingsStore&) = delete;
    QtSettingsStore& operator=(const QtSettingsStore&) = delete;

    void EraseSection(std::string_view section) override;
    void Close() override;

    // Where the settings live: the file name, or the registry path on Windows.
    QString location() const { return location_; }

    // Keeps the settings in `folder` instead of the user's configuration folder (the folder
    // that QSettings::setPath names), for the stores opened from now on. Tests use it.
    static void SetUserFolder(const QString& folder);

protected:
    std::optional<std::string> ReadText(std::string_view section, std::string_view name) override;
    void WriteText(std::string_view section, std::string_view name, std::string_view text) override;

private:
    // A value to set, or, without one, a key or section to remove.
    struct Change {
        QString key;
        std::optional<QString> value;
    };
    std::optional<QVariant> Value(const QString& key) const;
    static void Apply(const Change& change, QVariantMap& values);
    void SaveToFile();
    void SaveThroughQSettings();

    QString location_;
    std::unique_ptr<QSettings> native_;  // the registry on Windows, the preferences on macOS
    QVariantMap values_;                 // the INI file as the store was opened, elsewhere
    std::vector<Change> changes_;
};

}  // namespace orvane
