#include "settings/ini_file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <string_view>

#include "files/file_error.h"
#include "files/file_size_signal_block.h"
#include "files/regular_file_reader.h"
#include "files/user_file_writer.h"
#include "settings/settings_error.h"

namespace orvane {
namespace {

// Whether QSettings writes the key back as it read it. Keys of a section named "[]" come out
// as "/NAME", which QSettings writes as "NAME": such a file would never read back as written.
bool WritesBackAsRead(const QString& key) {
    return !key.isEmpty() && key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/')) == key;
}

}  // namespace

QVariantMap IniFileWriter::Read() const {
    bool parsed = true;
    std::optional<QVariantMap> values = ReadValues(path_, parsed);
    if (!values) throw SettingsError("The settings cannot be read from " + NativeName());
    return *values;
}

void IniFileWriter::Update(const std::function<void(QVariantMap&)>& change) const {
    // A write beyond the file size limit, be it of the lock file, the staging files or the
    // settings, fails like a full disk.
    FileSizeSignalBlock fileSizeSignal;
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) Fail();
    QLockFile lock(path_ + ".lock");
    // A folder that takes no new file takes no lock file either: the file is then written in
    // place, and only there copies of the program saving at once are not kept apart.
    if (!lock.lock() && lock.error() != QLockFile::PermissionError) Fail();

    // QSettings turns values into text and back only in a folder of the update's own: it keeps
    // the files it has read or written, by name, answers from memory while a file's size and
    // time stay the same, and then reports no parse error either.
    QTemporaryDir staging;
    if (!staging.isValid()) Fail();

    // Read under the lock: another copy of the program may have saved since this one opened.
    bool parsed = true;
    QVariantMap stored = ReadStoredCopy(staging.filePath(QStringLiteral("stored.conf")), parsed);
    QVariantMap values = parsed ? stored : QVariantMap();
    change(values);

    const QByteArray bytes = Serialized(values, staging);
    const QByteArray path = QFile::encodeName(path_);
    std::error_code error = WriteUserFile(
        std::string(path.constData(), static_cast<std::size_t>(path.size())), static_cast<std::uint64_t>(bytes.size()),
        [&bytes](FileOutput& output) { output.Put(std::string_view(bytes.constData(), bytes.size())); });
    if (error) Fail();
}

// The values of the settings file, read from a copy of its bytes at `copy`. Only a regular
// file is read, without waiting: anything else holds no values.
QVariantMap IniFileWriter::ReadStoredCopy(const QString& copy, bool& parsed) const {
    const QByteArray path = QFile::encodeName(path_);
    std::error_code error;
    std::optional<std::string> bytes =
        ReadRegularFile(std::string(path.constData(), static_cast<std::size_t>(path.size())), error);
    if (!bytes) {
        if (error == std::errc::no_such_file_or_directory || error == std::errc::is_a_directory ||
            error == FileError::NotRegularFile)
            return {};
        Fail();
    }
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes->data(), static_cast<qint64>(bytes->size())) != static_cast<qint64>(bytes->size()) ||
        !file.flush())
        Fail();
    file.close();
    std::optional<QVariantMap> values = ReadValues(copy, parsed);
    if (!values) Fail();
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
QByteArray IniFileWriter::Serialized(const QVariantMap& values, const QTemporaryDir& staging) const {
    const QString name = staging.filePath(QStringLiteral("Orvane.conf"));
    {
        QSettings file(name, QSettings::IniFormat);
        for (auto i = values.cbegin(); i != values.cend(); ++i) file.setValue(i.key(), i.value());
        file.sync();
        if (file.status() != QSettings::NoError) Fail();
    }
    // Under a name of its own, the text is read back from the disk, not from QSettings' memory.
    const QString written = staging.filePath(QStringLiteral("written.conf"));
    bool parsed = true;
    if (!QFile::rename(name, written) || ReadValues(written, parsed) != values) Fail();
    QFile file(written);
    if (!file.open(QIODevice::ReadOnly)) Fail();
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) Fail();
    return bytes;
}

std::string IniFileWriter::NativeName() const {
    QByteArray name = QDir::toNativeSeparators(path_).toLocal8Bit();
    return std::string(name.constData(), static_cast<std::size_t>(name.size()));
}

void IniFileWriter::Fail() const {
    throw SettingsError("The settings cannot be saved to " + NativeName());
}

}  // namespace orvane
