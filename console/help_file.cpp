/*
 * Finds the help file in a list of folders and reads it into text. The same list is meant for the
 * search and for the message when it fails, so that the message names the folders tried. A search
 * that finds nothing returns an empty optional, while a failed read throws std::runtime_error with
 * the path in its text.
 */
#include "console/help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <stdexcept>

#include "console/text_bytes.h"
#include "files/data_folders.h"
#include "files/file_error.h"
#include "files/regular_file_reader.h"

namespace orvane {

QStringList HelpSearchFolders() {
    QStringList folders{QDir::currentPath(), QCoreApplication::applicationDirPath()};
    const std::filesystem::path installed = InstalledDataFolder();
    if (!installed.empty()) folders << QDir::cleanPath(QString::fromStdU16String(installed.u16string()));
    // Paths are compared as text and the first of equal ones stays, so a program started in its
    // own folder looks there once.
    folders.removeDuplicates();
    return folders;
}

std::optional<QString> FindHelpFile(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        QFileInfo file(QDir(folder), name);
        // Only a regular file: reading a FIFO of that name would wait for ever.
        if (file.isFile()) return file.absoluteFilePath();
    }
    return std::nullopt;
}

QString HelpFileNotFound(const QString& name, const QStringList& folders) {
    QStringList shown;
    for (const QString& folder : folders) shown << QDir::toNativeSeparators(folder);
    // One arg call fills both places, so a "%2" inside the name is not taken for a placeholder.
    return QStringLiteral("The help file %1 is in none of these folders:\n%2").arg(name, shown.join(QLatin1Char('\n')));
}

QString ReadHelpFile(const QString& path) {
    std::error_code error;
    std::optional<std::string> bytes = ReadRegularFile(QFile::encodeName(path).toStdString(), HelpFileMaxBytes, error);
    // Tested first, so that a file over the limit gets its own message; the shift turns 1048576
    // bytes into 1 MB.
    if (error == FileError::TooLarge)
        throw std::runtime_error(QStringLiteral("The help file %1 is larger than the %2 MB that the help window shows.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .arg(HelpFileMaxBytes >> 20)
                                     .toStdString());
    if (!bytes)
        throw std::runtime_error(QStringLiteral("Cannot read the help file %1: %2")
                                     .arg(QDir::toNativeSeparators(path), QString::fromStdString(error.message()))
                                     .toStdString());
    return FromUtf8(*bytes);
}

}  // namespace orvane
