#include "settings/ini_file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <string_view>

#include <unistd.h>

#include "files/file_error.h"
#include "files/file_lock.h"
#include "files/file_size_signal_block.h"
#include "files/regular_file_reader.h"
#include "files/user_file_writer.h"
#include "settings/encoded_variant.h"
#include "settings/settings_error.h"
#include "settings/staging_folder.h"

namespace orvane {
namespace {

// Whether QSettings writes the key back as it read it. Keys of a section named "[]" come out
// as "/NAME", which QSettings writes as "NAME": such a file would never read back as written.
bool WritesBackAsRead(const QString& key) {
    return !key.isEmpty() && key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/')) == key;
}

// Whether a read that failed with `error` found no settings file, as a FIFO, a folder, a file
// larger than settings can be, or a file where a folder on its path should be is none.
bool HoldsNoSettings(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
           error == std::errc::is_a_directory || error == FileError::NotRegularFile || error == FileError::TooLarge;
}

}  // namespace

QVariantMap IniFileWriter::Read() const {
    // Read before QSettings opens it, which would wait on a FIFO and read a file of any size.
    std::error_code error;
    const std::optional<std::string> bytes = ReadRegularFile(EncodedPath(), MaxFileBytes, error);
    // No settings file: the defaults hold, and the next save replaces it.
    if (!bytes && HoldsNoSettings(error)) return {};
    if (!bytes) throw SettingsError("The settings cannot be read from " + NativeName() + ": " + error.message());
    if (HoldsEncodedVariant(*bytes)) return {};  // no file of Orvane's, which writes texts only
    bool parsed = true;
    std::optional<QVariantMap> values = ReadValues(path_, parsed);
    if (!values) throw SettingsError("The settings cannot be read from " + NativeName());
    return *values;
}

void IniFileWriter::Update(const std::function<void(QVariantMap&)>& change) const {
    // A write beyond the file size limit, be it of the staging files or of the settings, fails
    // like a full disk.
    FileSizeSignalBlock fileSizeSignal;
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) Fail("its folder cannot be made");
    // Without the lock (a folder that takes no new file, where the file is written in place; a
    // lock file that is no file) the settings are saved all the same: only a copy of the program
    // saving at that very moment is not kept apart.
    FileLock lock;
    lock.Acquire(EncodedPath() + ".lock");
    if (lock.held()) RemoveLeftovers(folder);

    // QSettings turns values into text and back only in a folder of the update's own: it keeps
    // the files it has read or written, by name, answers from memory while a file's size and
    // time stay the same, and then reports no parse error either. The folder stands beside the
    // file, on its disk, and goes should the program be ended meanwhile.
    StagingFolder staging(folder);
    if (!staging.isValid())
        Fail("no folder for its copies can be made in " + ToNative(folder) + " (" +
             staging.errorString().toStdString() + ")");

    // Read under the lock: another copy of the program may have saved since this one opened.
    bool parsed = true;
    QVariantMap stored = ReadStoredCopy(staging.filePath(StagingFolder::Stored), parsed);
    QVariantMap values = parsed ? stored : QVariantMap();
    change(values);

    const QByteArray bytes = Serialized(values, staging);
    std::error_code error =
        WriteUserFile(EncodedPath(), static_cast<std::uint64_t>(bytes.size()),
                      [&bytes](FileOutput& output) { output.Put(std::string_view(bytes.constData(), bytes.size())); });
    if (error) Fail(error.message());
}

// What a save that was ended by kill -9 left beside the file: staging folders, which only a
// save under the lock makes. (Its temporary files go at the next save, by WriteUserFile.)
void IniFileWriter::RemoveLeftovers(const QString& folder) {
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        {QStringLiteral(".orvane-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (entry.ownerId() == static_cast<uint>(geteuid()) && StagingFolder::IsStagingName(entry.fileName()))
            QDir(entry.filePath()).removeRecursively();
    }
}

// The values of the settings file, read from a copy of its bytes at `copy`. Only a regular
// file is read, without waiting: anything else holds no values.
QVariantMap IniFileWriter::ReadStoredCopy(const QString& copy, bool& parsed) const {
    std::error_code error;
    std::optional<std::string> bytes = ReadRegularFile(EncodedPath(), MaxFileBytes, error);
    if (!bytes) {
        // A file larger than settings can be is no settings file: the save replaces it whole.
        if (error == FileError::TooLarge) parsed = false;
        if (HoldsNoSettings(error)) return {};
        Fail("it cannot be read (" + error.message() + ")");
    }
    if (HoldsEncodedVariant(*bytes)) {
        parsed = false;
        return {};
    }
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes->data(), static_cast<qint64>(bytes->size())) != static_cast<qint64>(bytes->size()) ||
        !file.flush())
        FailToStage(file);
    file.close();
    std::optional<QVariantMap> values = ReadValues(copy, parsed);
    if (!values) Fail("its copy cannot be read back from " + ToNative(copy));
    return *values;
}

std::optional<QVariantMap> IniFileWriter::ReadValues(const QString& path, bool& parsed) {
    // A FIFO would keep QSettings waiting for a writer, a device could be read for ever.
    QFileInfo info(path);
    if (!info.exists() || !info.isFile()) return QVariantMap();
    QSettings file(path, QSettings::IniFormat);
    if (file.status() == QSettings::AccessError) return std::nullopt;
    QVariantMap values;
    const QStringList keys = file.allKeys();
    for (const QString& key : keys) {
        values.insert(key, file.value(key));
        parsed = parsed && WritesBackAsRead(key);
    }
    // QSettings parses a section when it is first asked for it, and only then tells of errors.
    parsed = parsed && file.status() == QSettings::NoError;
    return values;
}

// The text of the INI file that holds `values`, as QSettings writes it, read back to make sure
// that it holds them: a cut-off text does not.
QByteArray IniFileWriter::Serialized(const QVariantMap& values, const StagingFolder& staging) const {
    const QString name = staging.filePath(StagingFolder::Serialized);
    {
        QSettings file(name, QSettings::IniFormat);
        for (auto i = values.cbegin(); i != values.cend(); ++i) file.setValue(i.key(), i.value());
        file.sync();
        if (file.status() != QSettings::NoError) Fail("its copy cannot be written to " + ToNative(name));
    }
    // Under a name of its own, the text is read back from the disk, not from QSettings' memory.
    const QString written = staging.filePath(StagingFolder::Written);
    bool parsed = true;
    if (!QFile::rename(name, written) || ReadValues(written, parsed) != values)
        Fail("its copy in " + ToNative(staging.path()) + " does not read back as written");
    QFile file(written);
    if (!file.open(QIODevice::ReadOnly)) FailToStage(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) FailToStage(file);
    return bytes;
}

std::string IniFileWriter::EncodedPath() const {
    const QByteArray path = QFile::encodeName(path_);
    return std::string(path.constData(), static_cast<std::size_t>(path.size()));
}

std::string IniFileWriter::NativeName() const {
    return ToNative(path_);
}

std::string IniFileWriter::ToNative(const QString& path) {
    QByteArray name = QDir::toNativeSeparators(path).toLocal8Bit();
    return std::string(name.constData(), static_cast<std::size_t>(name.size()));
}

void IniFileWriter::Fail(const std::string& reason) const {
    throw SettingsError("The settings cannot be saved to " + NativeName() + ": " + reason);
}

void IniFileWriter::FailToStage(const QFile& copy) const {
    Fail("its copy " + ToNative(copy.fileName()) + " cannot be written or read (" + copy.errorString().toStdString() +
         ")");
}

}  // namespace orvane
