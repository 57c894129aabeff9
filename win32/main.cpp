// Orvane.exe: the unit converter console as a Windows window. Reads the unit table from the
// working folder, the user's Orvane folder (%APPDATA%\orvane) or the program's own folder;
// with --user-folder (the Start menu's way of starting it) the user's folder becomes the
// working folder, prepared first. The exit code is 0 whatever happens once the window runs.
//
// --help and --version are answered as a Windows program without a console answers them: in a
// message box, or, where whoever started it gave it an output (a script's pipe or file, as in
// `Orvane.exe --version > version.txt`), written there, so that scripts and tests can read the
// answer. A usage error is answered the same way, on the error output, with exit code 2.

#include <windows.h>
// After windows.h, which declares what they use:
#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <string>
#include <vector>

#include "win32/common_dialogs.h"
#include "win32/tform1.h"
#include "win32/wide_text.h"
#include "window/window_options.h"
#include "window/window_texts.h"

namespace {

constexpr const char* Program = "Orvane";

std::vector<std::string> Arguments() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i) utf8.push_back(orvane::win32::Utf8FromWide(arguments[i]));
    LocalFree(arguments);
    return utf8;
}

// Writes `text` to the standard handle if the program was given one; false if not.
bool WriteToStandard(DWORD which, const std::string& text) {
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN) return false;
    DWORD written = 0;
    return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

// The text laid out for a terminal's fixed columns, as a message box lays it out: an option's
// description after a tab, and its continuation lines joined to it.
std::string BoxText(const std::string& text) {
    std::string box;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent != std::string::npos && indent > 2 && !box.empty()) {
            box.back() = ' ';  // a continuation: the line break before it goes
            line.erase(0, indent);
        } else if (line.starts_with("  -")) {
            const std::size_t gap = line.find("  ", 2);
            const std::size_t description = line.find_first_not_of(' ', gap);
            if (gap != std::string::npos && description != std::string::npos)
                line = line.substr(0, gap) + "\t" + line.substr(description);
        }
        box += line + "\n";
        start = end + 1;
    }
    return box;
}

void Answer(DWORD which, const std::string& text, UINT icon) {
    if (WriteToStandard(which, text)) return;
    MessageBoxW(nullptr, orvane::win32::WideFromUtf8(BoxText(text)).c_str(),
                orvane::win32::WideFromUtf8(orvane::window_text::Title).c_str(), MB_OK | icon);
}

int RunMessageLoop(orvane::win32::TForm1& form) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.TakeDialogMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    const std::vector<std::string> arguments = Arguments();
    const orvane::WindowOptions options =
        orvane::ParseWindowOptions(std::vector<std::string_view>(arguments.begin(), arguments.end()));
    switch (options.request) {
        case orvane::WindowOptions::Request::ShowHelp:
            Answer(STD_OUTPUT_HANDLE, orvane::WindowHelpText(Program, "%APPDATA%\\orvane", ""), MB_ICONINFORMATION);
            return 0;
        case orvane::WindowOptions::Request::ShowVersion:
            Answer(STD_OUTPUT_HANDLE, orvane::WindowVersionText(Program), MB_ICONINFORMATION);
            return 0;
        case orvane::WindowOptions::Request::Error:
            Answer(STD_ERROR_HANDLE, orvane::WindowUsageError(Program, options.error), MB_ICONERROR);
            return 2;
        case orvane::WindowOptions::Request::Run:
            break;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (options.userFolder) {
        // Without its folder the window still runs where it was started.
        try {
            orvane::EnterUserFolder();
        } catch (const std::exception& error) {
            orvane::win32::ShowErrorBox(nullptr, orvane::window_text::ErrorBoxText(error.what()));
        }
    }
    // The handlers show their own errors; this catches what escapes start-up or the loop.
    try {
        orvane::win32::TForm1 form;
        form.Show(show);
        RunMessageLoop(form);
    } catch (const std::exception& error) {
        orvane::win32::ShowErrorBox(nullptr, orvane::window_text::ErrorBoxText(error.what()));
    } catch (...) {
        orvane::win32::ShowErrorBox(nullptr, orvane::window_text::ErrorBoxText(orvane::window_text::UnknownError));
    }
    return 0;
}
