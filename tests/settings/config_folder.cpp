/*
 * Keeps a settings file in a folder of the test's own and gives the test direct access to its
 * text. The constructor and Redirect record the folder in root_ and pass the same one to
 * QtSettingsStore, so that the helpers and the store meet at one file. The write, the read and the
 * section listing go past the store and see what stands on disk.
 */
#include "config_folder.h"

#include "settings/qt_settings_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

ConfigFolder::ConfigFolder() {
    QVERIFY2(dir_.isValid(), "no temporary folder");
    Redirect(dir_.path());
}

void ConfigFolder::Redirect(const QString& folder) {
    root_ = folder;
    orvane::QtSettingsStore::SetUserFolder(folder);
}

QString ConfigFolder::settingsFile() const {
    return root_ + "/Bremwald/Orvane.conf";
}

void ConfigFolder::WriteFile(const QByteArray& content) const {
    QDir().mkpath(root_ + "/Bremwald");
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray ConfigFolder::ReadFile() const {
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QList<QPair<QString, QString>> ConfigFolder::Section(const QString& name) const {
    QList<QPair<QString, QString>> values;
    bool inSection = false;
    for (const QByteArray& rawLine : ReadFile().split('\n')) {
        QString line = QString::fromUtf8(rawLine);
        if (line.startsWith('[')) {
            inSection = line == '[' + name + ']';
        } else if (inSection && line.contains('=')) {
            // Only the first equals sign divides the line: "UNIT1=a=b" gives UNIT1 and "a=b".
            qsizetype equals = line.indexOf('=');
            values.append({line.left(equals), line.mid(equals + 1)});
        }
    }
    return values;
}

QStringList ConfigFolder::FilesBeside() const {
    return QDir(root_ + "/Bremwald").entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
