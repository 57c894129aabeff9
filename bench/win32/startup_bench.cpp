// Start-up of a window program to its first paint: from CreateProcess until the program's
// window is shown and its thread waits for input, its paints done (WaitForInputIdle). Runs the
// programs given in turn, several times each, so that both meet the same machine, and prints
// the median and the fastest run of each. Each run ends its program with WM_CLOSE.
//
//   win32_startup_bench RUNS PROGRAM...

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD process;
    HWND window = nullptr;
};

BOOL CALLBACK FindVisible(HWND hwnd, LPARAM data) {
    auto& search = *reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process == search.process && IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER)) {
        search.window = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Milliseconds from the start of `program` (in its own folder) to its first paint, or a
// negative number when it did not get there.
double StartToFirstPaint(const std::filesystem::path& program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    const std::wstring folder = program.parent_path().wstring();
    const auto start = std::chrono::steady_clock::now();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &process))
        return -1;
    Search search{process.dwProcessId};
    if (WaitForInputIdle(process.hProcess, 60000) == 0)
        for (int tries = 0; tries < 6000 && !search.window; ++tries) {
            EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&search));
            if (!search.window) Sleep(10);
        }
    const auto ready = std::chrono::steady_clock::now();
    if (search.window) PostMessageW(search.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!search.window) return -1;
    return std::chrono::duration<double, std::milli>(ready - start).count();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fputs("usage: win32_startup_bench RUNS PROGRAM...\n", stderr);
        return 2;
    }
    const int runs = std::max(1, _wtoi(argv[1]));
    std::vector<std::vector<double>> times(static_cast<std::size_t>(argc - 2));
    for (int run = 0; run < runs; ++run)
        for (int i = 2; i < argc; ++i) times[static_cast<std::size_t>(i - 2)].push_back(StartToFirstPaint(argv[i]));
    for (int i = 2; i < argc; ++i) {
        std::vector<double>& each = times[static_cast<std::size_t>(i - 2)];
        std::sort(each.begin(), each.end());
        std::printf("%-24ls start to first paint: median %7.1f ms, fastest %7.1f ms (%d runs)\n",
                    std::filesystem::path(argv[i]).filename().c_str(), each[each.size() / 2], each.front(), runs);
    }
    return 0;
}
