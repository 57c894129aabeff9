/*
 * Creates a uniquely named folder beside the settings file and registers its contents for removal
 * on an interrupt. The constructor does both in that order, and registers nothing when the folder
 * could not be made.
 */
#include "settings/staging_folder.h"

#include <QFile>
#include <cstring>

namespace orvane {
namespace {

constexpr const char* Prefix = ".orvane-staging-";
constexpr int RandomLetters = 6;  // QTemporaryDir's XXXXXX

std::string Encoded(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

StagingFolder::StagingFolder(const QString& besideFolder)
    : dir_(besideFolder + QLatin1Char('/') + QLatin1String(Prefix) + QString(RandomLetters, QLatin1Char('X'))) {
    if (!dir_.isValid()) return;
    // Remembered only now: the folder could have had another copy's name a moment ago.
    std::size_t next = 0;
    // Slots 0 to 2 take the copies, slot 3 the lock file and slot 4 the folder itself, which fills
    // the array of five.
    for (const char* name : {Stored, Serialized, Written})
        removedOnInterrupt_[next++].Remember(Encoded(filePath(name)));
    removedOnInterrupt_[next++].Remember(Encoded(filePath(Serialized) + QStringLiteral(".lock")));
    removedOnInterrupt_[next].Remember(Encoded(dir_.path()), RemovedOnInterrupt::Kind::Folder);
}

bool StagingFolder::IsStagingName(const QString& name) {
    // The prefix has 16 characters, so a match has 22; the last six may be any characters.
    return name.startsWith(QLatin1String(Prefix)) && name.size() == qsizetype(std::strlen(Prefix)) + RandomLetters;
}

}  // namespace orvane
