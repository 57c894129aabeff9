#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace orvane {

// Where the help file is looked for, in this order: the working folder, the program's own
// folder, then the installed data folder (files/data_folders.h).
QStringList HelpSearchFolders();

// The path of the first regular file called `name` in `folders`, links followed; nothing when
// no folder holds one. A folder or a device of that name is passed over.
std::optional<QString> FindHelpFile(const QString& name, const QStringList& folders);

// What the error box says when no folder holds the help file.
QString HelpFileNotFound(const QString& name, const QStringList& folders);

// The largest help file that is shown: many times the help we ship, and small enough that any
// document of this size is laid out in moments.
inline constexpr std::uint64_t HelpFileMaxBytes = 1 << 20;

// The text of a help file, read as UTF-8. A file that cannot be read, or one larger than
// HelpFileMaxBytes, is an error naming it.
QString ReadHelpFile(const QString& path);

}  // namespace orvane
