// The window with a long transcript: the time the engine and the edit control take to print
// it (conversions of two lines each; 100,000 lines unless the first argument says how many)
// and the memory the process holds before and after (its working set, and the peak).
// The window is shown, as a user has it.

#include <windows.h>
// After windows.h, which declares what it uses:
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cwchar>

#include "engine/engine.h"
#include "win32/tform1.h"
#include "win32/transcript_edit.h"

namespace {

// The working set: Wine reports no private bytes (always 0), but the resident size it does.
struct Memory {
    double workingSetMiB, peakWorkingSetMiB;
};

Memory MemoryNow() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    constexpr double MiB = 1024.0 * 1024.0;
    return {counters.WorkingSetSize / MiB, counters.PeakWorkingSetSize / MiB};
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Two lines each: the result and the empty line after it.
    const int conversions = (argc > 1 ? static_cast<int>(std::wcstol(argv[1], nullptr, 10)) : 100000) / 2;
    orvane::win32::TForm1 form;
    form.Show(SW_SHOWNOACTIVATE);
    PumpMessages();
    const Memory before = MemoryNow();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < conversions; ++i) {
        form.console().SetCommandLine("1 km to m");
        form.console().FormKeyDown(VK_RETURN);
    }
    PumpMessages();
    const auto end = std::chrono::steady_clock::now();
    const Memory after = MemoryNow();
    const int lines = form.transcript().lineCount();
    std::printf("transcript of %d lines: printed in %.0f ms (%.1f us a line)\n", lines,
                std::chrono::duration<double, std::milli>(end - start).count(),
                std::chrono::duration<double, std::micro>(end - start).count() / lines);
    std::printf("working set: %.1f MiB at start, %.1f MiB with the lines (%.0f bytes a line); peak %.1f MiB\n",
                before.workingSetMiB, after.workingSetMiB,
                (after.workingSetMiB - before.workingSetMiB) * 1024 * 1024 / lines, after.peakWorkingSetMiB);
    return 0;
}
