#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

namespace orvane {

// Replaces an INI file that QSettings reads, so that it is either the new file, whole, or the
// previous one, untouched. QSettings alone does not promise this: in Qt 6.4 a write that fails
// when its buffer is flushed (a full disk) is not noticed, and the cut-off file is renamed over
// the old one with no error reported.
//
// The update runs under the lock file that QSettings uses for the file, so copies of the
// program that save at the same time take turns, and each starts from what the one before
// it wrote.
class IniFileWriter {
public:
    explicit IniFileWriter(QString path) : path_(std::move(path)) {}

    // Reads the file's values (keys as QSettings names them, "SECTION/NAME"), lets `change`
    // edit them, and puts the result in place of the file. Throws SettingsError when the file
    // cannot be read or the new one cannot be written.
    void Update(const std::function<void(QVariantMap&)>& change) const;

private:
    QVariantMap ReadValues(const QString& path) const;
    void WriteStagingFile(const QString& staging, const QVariantMap& values) const;
    void Replace(const QString& checked, const QString& target) const;
    [[noreturn]] void Fail() const;

    QString path_;
};

}  // namespace orvane
