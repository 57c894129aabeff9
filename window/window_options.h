#pragma once

// What both windows take on their command line, read before any window exists: --user-folder
// (the desktop entry's and the Start menu's way of starting the window), --help and --version.
// A toolkit may take options of its own, which pass on to it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct WindowOptions {
    enum class Request { Run, ShowHelp, ShowVersion, Error };
    Request request = Request::Run;
    bool userFolder = false;
    std::string error;  // what is wrong with the options, for Error
};

// Whether `arg` is an option of the toolkit's own, and if so whether its value follows as the
// next argument.
using ToolkitOption = std::function<bool(std::string_view arg, bool& valueFollows)>;

// Reads the arguments after the program's name. The first of --help and --version wins; an
// unknown option, or a toolkit's option without its value, is an error.
WindowOptions ParseWindowOptions(const std::vector<std::string_view>& args, const ToolkitOption& toolkitOption = {});

// "usage: PROGRAM [--user-folder]" and a line break.
std::string WindowUsage(std::string_view program);
// What --help shows: the usage, the options, and `toolkitNote` (a line, or nothing).
// `userFolder` is where the user's Orvane folder is on this system.
std::string WindowHelpText(std::string_view program, std::string_view userFolder, std::string_view toolkitNote);
// What --version shows: "PROGRAM (Orvane) 1.7a" and a line break.
std::string WindowVersionText(std::string_view program);
// The error line and the usage, for a usage error.
std::string WindowUsageError(std::string_view program, std::string_view error);

// Makes the user's Orvane folder the working folder, creating it and giving it the installed
// table first where needed. Throws std::runtime_error naming what failed; without its folder
// the window still runs where it was started.
void EnterUserFolder();

}  // namespace orvane
