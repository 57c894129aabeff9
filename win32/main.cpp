// Orvane.exe: the unit converter console as a Windows window. Reads the unit table from the
// working folder, the user's Orvane folder (%APPDATA%\orvane) or the program's own folder;
// with --user-folder (the Start menu's way of starting it) the user's folder becomes the
// working folder, prepared first. The exit code is 0 whatever happens once the window runs.

#include <windows.h>
// After windows.h, which declares what they use:
#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <filesystem>
#include <string_view>

#include "files/data_folders.h"
#include "win32/common_dialogs.h"
#include "win32/tform1.h"
#include "win32/wide_text.h"

namespace {

// Makes the user's Orvane folder the working folder, creating it and giving it the program's
// table first where needed. Without its folder the window still runs where it was started.
void EnterUserFolder() {
    try {
        const std::filesystem::path folder = orvane::UserDataFolder();
        orvane::PrepareUserFolder(folder, orvane::InstalledDataFolder() / "unit.dat");
        std::filesystem::current_path(folder);
    } catch (const std::exception& error) {
        orvane::win32::ShowErrorBox(nullptr, orvane::win32::WideFromMessage(error.what()) + L".");
    }
}

bool AskedForUserFolder() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    bool asked = false;
    for (int i = 1; i < count; ++i) asked = asked || std::wstring_view(arguments[i]) == L"--user-folder";
    LocalFree(arguments);
    return asked;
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
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (AskedForUserFolder()) EnterUserFolder();
    // The handlers show their own errors; this catches what escapes start-up or the loop.
    try {
        orvane::win32::TForm1 form;
        form.Show(show);
        RunMessageLoop(form);
    } catch (const std::exception& error) {
        orvane::win32::ShowErrorBox(nullptr, orvane::win32::WideFromMessage(error.what()) + L".");
    } catch (...) {
        orvane::win32::ShowErrorBox(nullptr, L"Unknown error.");
    }
    return 0;
}
