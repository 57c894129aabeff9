#pragma once

#include <QFile>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace orvane {

class StagingFolder;

// Replaces an INI file that QSettings reads, so that it is either the new file, whole, or the
// previous one, untouched. QSettings alone does not promise this: Qt 6.4's QSettings, when a
// write fails as its buffer is flushed (a full disk, a file size limit), still renames the
// cut-off file over the old one and reports NoError. settings_store_test's
// failedSaveLeavesThePreviousFileWhole shows the case: it saves under a file size limit and
// expects the failure reported and the previous file whole.
//
// QSettings only turns values into the file's text and back, in a staging folder of the
// update's own beside the file (settings/staging_folder.h); the file itself is read only when it
// is a regular file of a size that settings can have, and written by WriteUserFile
// (files/user_file_writer.h), with its care for links, devices, permissions, owners and hard
// links. The update runs under a lock on the file Orvane.conf.lock beside it (files/file_lock.h),
// so copies of the program that save at the same time take turns, and each starts from what the
// one before it wrote; under the lock, what a killed save left beside the file is removed.
class IniFileWriter {
public:
    // More than a settings file needs: a larger one holds no settings, and a save replaces it whole.
    static constexpr std::uint64_t MaxFileBytes = 1u << 20;

    explicit IniFileWriter(QString path) : path_(std::move(path)) {}

    // The values of the file (keys as QSettings names them, "SECTION/NAME"). A file that is
    // missing, no regular file (a FIFO, a device, a folder), larger than MaxFileBytes or holding
    // a value encoded in binary reads as empty. Throws SettingsError when the file cannot be read.
    QVariantMap Read() const;

    // Reads the file's values, lets `change` edit them, and puts the result in place of the
    // file. A file that cannot be parsed is replaced whole: `change` then starts from nothing.
    // Throws SettingsError when the file cannot be read or the new one cannot be written.
    void Update(const std::function<void(QVariantMap&)>& change) const;

private:
    // Nothing when the file exists but cannot be read; `parsed` is false when some of it could not.
    // The file must be known to hold no value that QSettings decodes from binary
    // (settings/encoded_variant.h): what the user's file held was searched before.
    static std::optional<QVariantMap> ReadValues(const QString& path, bool& parsed);
    QVariantMap ReadStoredCopy(const QString& copy, bool& parsed) const;
    QByteArray Serialized(const QVariantMap& values, const StagingFolder& staging) const;
    static void RemoveLeftovers(const QString& folder);
    std::string EncodedPath() const;  // the path in the file system's encoding
    std::string NativeName() const;
    static std::string ToNative(const QString& path);
    // Throws the error of a save, naming the file and what failed.
    [[noreturn]] void Fail(const std::string& reason) const;
    [[noreturn]] void FailToStage(const QFile& copy) const;

    QString path_;
};

}  // namespace orvane
