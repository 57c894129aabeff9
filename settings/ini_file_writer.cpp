#include "settings/ini_file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "settings/settings_error.h"

namespace orvane {
namespace {

// Removes a file of the update's own when the update ends, unless it has been put in place.
class TemporaryName {
public:
    explicit TemporaryName(QString path) : path_(std::move(path)) {}
    ~TemporaryName() { QFile::remove(path_); }
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;
    const QString& path() const { return path_; }

private:
    QString path_;
};

}  // namespace

void IniFileWriter::Update(const std::function<void(QVariantMap&)>& change) const {
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) Fail();
    QLockFile lock(path_ + ".lock");
    if (!lock.lock()) Fail();

    // Read under the lock: another copy of the program may have saved since this one opened.
    QVariantMap values = ReadValues(path_);
    change(values);

    // A settings file that is a link (kept with the user's other dotfiles) stays one: the file
    // it leads to is replaced.
    const QString target = QFileInfo(path_).isSymLink() ? QFileInfo(path_).canonicalFilePath() : path_;
    if (target.isEmpty()) Fail();
    QTemporaryFile reserved(target + ".XXXXXX");
    reserved.setAutoRemove(false);
    if (!reserved.open()) Fail();
    TemporaryName staging(reserved.fileName());
    reserved.close();
    WriteStagingFile(staging.path(), values);

    // QSettings keeps the files it has read, by name, and would answer from memory; under a
    // name of its own the staging file is read back from the disk.
    TemporaryName checked(staging.path() + ".ok");
    if (!QFile::rename(staging.path(), checked.path())) Fail();
    if (ReadValues(checked.path()) != values) Fail();
    Replace(checked.path(), target);
}

QVariantMap IniFileWriter::ReadValues(const QString& path) const {
    QSettings file(path, QSettings::IniFormat);
    if (file.status() == QSettings::AccessError) Fail();
    QVariantMap values;
    const QStringList keys = file.allKeys();
    for (const QString& key : keys) values.insert(key, file.value(key));
    return values;
}

void IniFileWriter::WriteStagingFile(const QString& staging, const QVariantMap& values) const {
    QSettings file(staging, QSettings::IniFormat);
    for (auto i = values.cbegin(); i != values.cend(); ++i) file.setValue(i.key(), i.value());
    file.sync();
    if (file.status() != QSettings::NoError) Fail();
}

void IniFileWriter::Replace(const QString& checked, const QString& target) const {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(checked.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    if (error) Fail();
}

void IniFileWriter::Fail() const {
    QByteArray name = QDir::toNativeSeparators(path_).toLocal8Bit();
    throw SettingsError("The settings cannot be saved to " + std::string(name.constData(), name.size()));
}

}  // namespace orvane
