/*
 * Turns the window's arguments into a WindowOptions, composes the texts for help, version and
 * usage errors, and moves the process into the user's folder. Parsing only records what was asked;
 * acting on the request is left to the caller.
 */
#include "window/window_options.h"

#include <filesystem>

#include "engine/messages.h"
#include "files/data_folders.h"

namespace orvane {

WindowOptions ParseWindowOptions(const std::vector<std::string_view>& args, const ToolkitOption& toolkitOption) {
    WindowOptions options;
    const auto fail = [&options](std::string error) {
        options.request = WindowOptions::Request::Error;
        options.error = std::move(error);
        return options;
    };
    // Stops at the first argument that settles the request: "--help --bogus" shows the help, while
    // "--bogus --help" is an error.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        bool valueFollows = false;
        if (arg == "--user-folder") {
            options.userFolder = true;
        } else if (arg == "-h" || arg == "--help") {
            options.request = WindowOptions::Request::ShowHelp;
            return options;
        } else if (arg == "-V" || arg == "--version") {
            options.request = WindowOptions::Request::ShowVersion;
            // An empty function tests false and is not called. The window's own options are
            // matched earlier, so a toolkit cannot take them over.
            return options;
        } else if (toolkitOption && toolkitOption(arg, valueFollows)) {
            // Stepping over the value keeps it from being read as an option. For a last argument
            // at index 2 of 3, `i` becomes 3 and the value is missing.
            if (valueFollows && ++i == args.size()) return fail(text::MissingArgument(arg));
        } else {
            return fail(text::UnknownOption(arg));
        }
    }
    return options;
}

std::string WindowUsage(std::string_view program) {
    return "usage: " + std::string(program) + " [--user-folder]\n";
}

std::string WindowHelpText(std::string_view program, std::string_view userFolder, std::string_view toolkitNote) {
    return WindowUsage(program) +
           "The Orvane unit converter window. It reads unit.dat from the working folder.\n"
           "  --user-folder  work in the user's Orvane folder (" +
           std::string(userFolder) +
           "), creating it and\n"
           "                 copying the installed unit table there when it holds none\n"
           "  -h, --help     show this help\n"
           "  -V, --version  show the version\n" +
           std::string(toolkitNote);
}

std::string WindowVersionText(std::string_view program) {
    return text::ProgramVersion(program);
}

std::string WindowUsageError(std::string_view program, std::string_view error) {
    return std::string(program) + ": " + std::string(error) + "\n" + WindowUsage(program);
}

void EnterUserFolder() {
    const std::filesystem::path folder = UserDataFolder();
    // The folder must exist before it can become the working folder. If preparing it throws, the
    // working folder is still the old one.
    PrepareUserFolder(folder, InstalledDataFolder() / "unit.dat");
    std::filesystem::current_path(folder);
}

}  // namespace orvane
