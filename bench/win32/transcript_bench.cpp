// The window with 100,000 transcript lines: the time the engine and the edit control take to
// print them (50,000 conversions of two lines each) and the memory the process holds before
// and after (private bytes, and the peak working set). The window is shown, as a user has it.

#include <windows.h>
// After windows.h, which declares what it uses:
#include <psapi.h>

#include <chrono>
#include <cstdio>

#include "engine/engine.h"
#include "win32/tform1.h"
#include "win32/transcript_edit.h"

namespace {

struct Memory {
    double privateMiB, peakWorkingSetMiB;
};

Memory MemoryNow() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    constexpr double MiB = 1024.0 * 1024.0;
    return {counters.PrivateUsage / MiB, counters.PeakWorkingSetSize / MiB};
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace

int wmain() {
    constexpr int Conversions = 50000;  // two lines each: the result and the empty line after it
    orvane::win32::TForm1 form;
    form.Show(SW_SHOWNOACTIVATE);
    PumpMessages();
    const Memory before = MemoryNow();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Conversions; ++i) form.engine().ExecuteCommand("1 km to m");
    PumpMessages();
    const auto end = std::chrono::steady_clock::now();
    const Memory after = MemoryNow();
    const int lines = form.transcript().lineCount();
    std::printf("transcript of %d lines: printed in %.0f ms (%.1f us a line)\n", lines,
                std::chrono::duration<double, std::milli>(end - start).count(),
                std::chrono::duration<double, std::micro>(end - start).count() / lines);
    std::printf(
        "private bytes: %.1f MiB at start, %.1f MiB with the lines (%.0f bytes a line); peak working set "
        "%.1f MiB\n",
        before.privateMiB, after.privateMiB, (after.privateMiB - before.privateMiB) * 1024 * 1024 / lines,
        after.peakWorkingSetMiB);
    return 0;
}
