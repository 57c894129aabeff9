#pragma once

// The help document, Orvane.hlp: Markdown in UTF-8, looked for in the working folder, the
// program's own folder, then the installed data folder (files/data_folders.h). A help file is
// anyone's to write: it is read only when it is a regular file and no larger than
// HelpFileMaxBytes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

std::vector<std::filesystem::path> HelpSearchFolders();

// The first regular file called `name` in `folders`, links followed; nothing when no folder
// holds one. A folder or a device of that name is passed over: reading a FIFO would wait for
// ever.
std::optional<std::filesystem::path> FindHelpFile(std::string_view name,
                                                  const std::vector<std::filesystem::path>& folders);

// What the error box says when no folder holds the help file (UTF-8).
std::string HelpFileNotFound(std::string_view name, const std::vector<std::filesystem::path>& folders);

// The largest help file that is shown: many times the help we ship, and small enough that any
// document of this size is laid out in moments.
inline constexpr std::uint64_t HelpFileMaxBytes = 1 << 20;

// The help file's bytes (UTF-8). A file that cannot be read, or one larger than
// HelpFileMaxBytes, is a std::runtime_error naming it.
std::string ReadHelpFile(const std::filesystem::path& path);

}  // namespace orvane
