/*
 * Finds the help file in a list of folders and reads it whole. HelpSearchFolders gives the folders
 * in order of preference, FindHelpFile takes the first that holds a regular file of the name, and
 * ReadHelpFile returns its bytes or throws. HelpFileNotFound words the failure from the same name
 * and folders.
 */
#include "window/help_file.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "files/data_folders.h"
#include "files/file_error.h"
#include "files/regular_file_reader.h"

namespace fs = std::filesystem;

namespace orvane {
namespace {

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

std::vector<fs::path> HelpSearchFolders() {
    std::error_code error;
    const fs::path program = ProgramPath();
    std::vector<fs::path> folders;
    for (const fs::path& found : {fs::current_path(error), program.parent_path(), InstalledDataFolder()}) {
        const fs::path folder = found.lexically_normal();
        // A folder met twice, as when the program is started from its own folder, keeps its first
        // place; an empty path, which current_path gives on an error, is dropped.
        if (folder.empty() || std::find(folders.begin(), folders.end(), folder) != folders.end()) continue;
        folders.push_back(folder);
    }
    return folders;
}

std::optional<fs::path> FindHelpFile(std::string_view name, const std::vector<fs::path>& folders) {
    const fs::path file(std::u8string(name.begin(), name.end()));
    for (const fs::path& folder : folders) {
        std::error_code error;
        if (fs::is_regular_file(folder / file, error)) return fs::absolute(folder / file, error);
    }
    return std::nullopt;
}

std::string HelpFileNotFound(std::string_view name, const std::vector<fs::path>& folders) {
    std::string message = "The help file " + std::string(name) + " is in none of these folders:";
    for (const fs::path& folder : folders) message += "\n" + Utf8(folder.lexically_normal().make_preferred());
    return message;
}

std::string ReadHelpFile(const fs::path& path) {
    std::error_code error;
    std::optional<std::string> bytes = ReadRegularFile(path.string(), HelpFileMaxBytes, error);
    const std::string shown = Utf8(fs::path(path).make_preferred());
    // Tested before the general failure, so that the size limit gets a message of its own; 1 << 20
    // bytes shift down to 1 MB.
    if (error == FileError::TooLarge)
        throw std::runtime_error("The help file " + shown + " is larger than the " +
                                 std::to_string(HelpFileMaxBytes >> 20) + " MB that the help window shows.");
    if (!bytes) throw std::runtime_error("Cannot read the help file " + shown + ": " + error.message());
    return std::move(*bytes);
}

}  // namespace orvane
