// Orvane: the unit converter console as a window. Reads "unit.dat" from the working folder; with
// --user-folder (the desktop entry's way of starting it) that folder is the user's own Orvane
// folder, prepared first. The exit code is 0 whatever happens once the window runs.

#include <QApplication>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "console/fallback_fonts.h"
#include "console/qt_desktop.h"
#include "console/text_bytes.h"
#include "console/tform1.h"
#include "console/window_texts.h"
#include "files/data_folders.h"
#include "files/file_size_signal_block.h"

namespace {

constexpr const char* Usage = "usage: orvane [--user-folder]\n";
constexpr const char* HelpText =
    "usage: orvane [--user-folder]\n"
    "The Orvane unit converter window. It reads unit.dat from the working folder.\n"
    "  --user-folder  work in the user's Orvane folder (~/.local/share/orvane), creating it and\n"
    "                 copying the installed unit table there when it holds none\n"
    "  -h, --help     show this help\n";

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
    // Help needs no display, so it comes before the toolkit starts.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(HelpText, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);  // takes the toolkit's own options out of argv
    bool userFolder = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--user-folder") {
            std::fputs(Usage, stderr);
            return 2;
        }
        userFolder = true;
    }
    orvane::SubstituteDialogFont();

    const QString title = QString::fromUtf8(orvane::window_text::Title.data());
    orvane::QtDesktop desktop;
    // Taskbar entries and error boxes carry this name; the window caption is the form's own.
    QApplication::setApplicationName(title);
    // Wayland compositors match the window to the desktop entry, and so to its icon, by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane"));
    if (userFolder) {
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
