#pragma once

#include <QString>
#include <QTemporaryDir>
#include <array>

#include "files/interrupt_cleanup.h"

namespace orvane {

// A folder of its own beside the settings file, where QSettings writes and reads its copies of
// the settings during a save: on the file's disk, not in the temporary folder, so that a full
// temporary folder does not stop a save and the copies never leave the user's own folder. It is
// removed with what it holds when it goes, and when SIGTERM, SIGINT or SIGHUP ends the program
// during the save.
class StagingFolder {
public:
    // The names of the copies: the file as read, QSettings' new text (and the lock file that
    // QSettings takes while it writes it), and that text under a name of its own.
    static constexpr const char* Stored = "stored.conf";
    static constexpr const char* Serialized = "Orvane.conf";
    static constexpr const char* Written = "written.conf";

    explicit StagingFolder(const QString& besideFolder);

    bool isValid() const { return dir_.isValid(); }
    QString errorString() const { return dir_.errorString(); }
    QString path() const { return dir_.path(); }
    QString filePath(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Whether a folder's name is that of a staging folder.
    static bool IsStagingName(const QString& name);

private:
    QTemporaryDir dir_;
    std::array<RemovedOnInterrupt, 5> removedOnInterrupt_;
};

}  // namespace orvane
