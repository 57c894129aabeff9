#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

// A configuration folder of the test's own: while it lives, QSettings keeps the user's settings
// in it instead of the user's configuration folder. Each test takes a new one, so that no
// settings file is shared (QSettings caches files by name within the process).
class ConfigFolder {
public:
    ConfigFolder();
    // Points the user's settings at `folder` instead of the temporary folder.
    void Redirect(const QString& folder);

    QString path() const { return dir_.path(); }
    // The settings file that QSettings keeps the store in.
    QString settingsFile() const;

    // Writes the settings file by hand, as a user with an editor would.
    void WriteFile(const QByteArray& content) const;
    QByteArray ReadFile() const;
    // The names and texts of a section as they stand in the file, in file order.
    QList<QPair<QString, QString>> Section(const QString& name) const;
    // The names of the files in the settings file's folder.
    QStringList FilesBeside() const;

private:
    QTemporaryDir dir_;
    QString root_;
};
