// Orvane: the unit converter console as a window. Reads "unit.dat" from the working folder; with
// --user-folder (the desktop entry's way of starting it) that folder is the user's own Orvane
// folder, prepared first. The exit code is 0 whatever happens once the window runs.

#include <QApplication>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/fallback_fonts.h"
#include "console/qt_desktop.h"
#include "console/text_bytes.h"
#include "console/tform1.h"
#include "console/window_texts.h"
#include "engine/messages.h"
#include "files/data_folders.h"
#include "files/file_size_signal_block.h"

namespace {

constexpr const char* Program = "orvane";
constexpr const char* Usage = "usage: orvane [--user-folder]\n";
constexpr const char* HelpText =
    "usage: orvane [--user-folder]\n"
    "The Orvane unit converter window. It reads unit.dat from the working folder.\n"
    "  --user-folder  work in the user's Orvane folder (~/.local/share/orvane), creating it and\n"
    "                 copying the installed unit table there when it holds none\n"
    "  -h, --help     show this help\n"
    "  -V, --version  show the version\n"
    "The toolkit's own options (-platform NAME, -style NAME, -display DISPLAY, ...) pass on to Qt.\n";

// The options that Qt takes out of the arguments itself (with one dash or two), and whether each
// is followed by a value.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"style", true},
    {"stylesheet", true},      {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// The toolkit's option that `arg` is, and whether the next argument is its value.
const ToolkitOption* FindToolkitOption(std::string_view arg, bool& valueFollows) {
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (!arg.starts_with("-")) return nullptr;
    arg.remove_prefix(1);
    const std::size_t equals = arg.find('=');  // -style=fusion
    for (const ToolkitOption& option : ToolkitOptions) {
        if (option.name != arg.substr(0, equals)) continue;
        valueFollows = option.takesValue && equals == std::string_view::npos;
        return &option;
    }
    return nullptr;
}

struct Options {
    bool userFolder = false;
    std::string error;  // what is wrong with the options
};

enum class ParseResult { Run, ShowHelp, ShowVersion, Error };

// Reads the arguments before the toolkit starts, so that help, the version and a usage error
// need no display.
ParseResult ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--user-folder") {
            options.userFolder = true;
        } else if (arg == "-h" || arg == "--help") {
            return ParseResult::ShowHelp;
        } else if (arg == "-V" || arg == "--version") {
            return ParseResult::ShowVersion;
        } else if (bool valueFollows = false; FindToolkitOption(arg, valueFollows)) {
            if (valueFollows && ++i == argc) {
                options.error = orvane::text::MissingArgument(arg);
                return ParseResult::Error;
            }
        } else {
            options.error = orvane::text::UnknownOption(arg);
            return ParseResult::Error;
        }
    }
    return ParseResult::Run;
}

// Makes the user's Orvane folder the working folder, creating it and giving it the installed
// table first where needed.
void EnterUserFolder() {
    const std::filesystem::path folder = orvane::UserDataFolder();
    orvane::PrepareUserFolder(folder, orvane::InstalledDataFolder() / "unit.dat");
    std::filesystem::current_path(folder);
}

}  // namespace

int main(int argc, char** argv) {
    orvane::IgnoreFileSizeSignal();
    Options options;
    switch (ParseOptions(argc, argv, options)) {
        case ParseResult::ShowHelp:
            std::fputs(HelpText, stdout);
            return 0;
        case ParseResult::ShowVersion:
            std::fputs(orvane::text::ProgramVersion(Program).c_str(), stdout);
            return 0;
        case ParseResult::Error:
            std::fprintf(stderr, "%s: %s\n%s", Program, options.error.c_str(), Usage);
            return 2;
        case ParseResult::Run:
            break;
    }
    QApplication app(argc, argv);
    orvane::SubstituteDialogFont();

    const QString title = orvane::FromUtf8(orvane::window_text::Title);
    orvane::QtDesktop desktop;
    // Taskbar entries and error boxes carry this name; the window caption is the form's own.
    QApplication::setApplicationName(title);
    // Wayland compositors match the window to the desktop entry, and so to its icon, by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane"));
    if (options.userFolder) {
        // Without its folder the window still runs, in the folder it was started in.
        try {
            EnterUserFolder();
        } catch (const std::exception& error) {
            desktop.ShowError(nullptr, title, orvane::ErrorBoxText(error.what()));
        }
    }
    // The handlers show their own errors; this catches what escapes start-up or the event loop.
    try {
        orvane::TForm1 form(desktop);
        form.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        desktop.ShowError(nullptr, title, orvane::ErrorBoxText(error.what()));
    } catch (...) {
        desktop.ShowError(nullptr, title, orvane::ErrorBoxText("Unknown error"));
    }
    return 0;
}
