// Orvane: the unit converter console as a window. Reads "unit.dat" from the working folder; with
// --user-folder (the desktop entry's way of starting it) that folder is the user's own Orvane
// folder, prepared first. The exit code is 0 whatever happens once the window runs.

#include <QApplication>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "console/fallback_fonts.h"
#include "console/qt_desktop.h"
#include "console/text_bytes.h"
#include "console/tform1.h"
#include "files/file_size_signal_block.h"
#include "window/window_options.h"
#include "window/window_texts.h"

namespace {

constexpr const char* Program = "orvane";
constexpr const char* ToolkitNote =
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

// Whether `arg` is one of Qt's options, and whether the next argument is its value.
bool IsToolkitOption(std::string_view arg, bool& valueFollows) {
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (!arg.starts_with("-")) return false;
    arg.remove_prefix(1);
    const std::size_t equals = arg.find('=');  // -style=fusion
    for (const ToolkitOption& option : ToolkitOptions) {
        if (option.name != arg.substr(0, equals)) continue;
        valueFollows = option.takesValue && equals == std::string_view::npos;
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    orvane::IgnoreFileSizeSignal();
    // Read before the toolkit starts, so that help, the version and a usage error need no display.
    const orvane::WindowOptions options =
        orvane::ParseWindowOptions(std::vector<std::string_view>(argv + 1, argv + argc), IsToolkitOption);
    switch (options.request) {
        case orvane::WindowOptions::Request::ShowHelp:
            std::fputs(orvane::WindowHelpText(Program, "~/.local/share/orvane", ToolkitNote).c_str(), stdout);
            return 0;
        case orvane::WindowOptions::Request::ShowVersion:
            std::fputs(orvane::WindowVersionText(Program).c_str(), stdout);
            return 0;
        case orvane::WindowOptions::Request::Error:
            std::fputs(orvane::WindowUsageError(Program, options.error).c_str(), stderr);
            return 2;
        case orvane::WindowOptions::Request::Run:
            break;
    }
    QApplication app(argc, argv);
    orvane::SubstituteDialogFont();

    orvane::QtDesktop desktop;
    // Taskbar entries and error boxes carry this name; the window caption is the form's own.
    QApplication::setApplicationName(orvane::FromUtf8(orvane::window_text::Title));
    // Wayland compositors match the window to the desktop entry, and so to its icon, by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane"));
    if (options.userFolder) {
        // Without its folder the window still runs, in the folder it was started in.
        try {
            orvane::EnterUserFolder();
        } catch (const std::exception& error) {
            desktop.ShowError(orvane::window_text::ErrorBoxText(error.what()));
        }
    }
    // The handlers show their own errors; this catches what escapes start-up or the event loop.
    try {
        orvane::TForm1 form;
        form.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        desktop.ShowError(orvane::window_text::ErrorBoxText(error.what()));
    } catch (...) {
        desktop.ShowError(orvane::window_text::ErrorBoxText(orvane::window_text::UnknownError));
    }
    return 0;
}
