// Enter in Orvane.exe's window without and with a screen reader, side by side: the time of one
// Enter that converts "1 km to m" (its key message to the command display, the command, its two
// lines in the transcript and all that is told of it), first while no reader has asked the
// window anything, then once one has (tests/win32's reader_client.exe with its step "attach",
// which then reads every event as a reader does). The transcript is cleared before each half,
// since the edit control's time a line grows with its length. Prints "waiting for a reader"
// between the halves; without a reader within a minute it prints the first half alone. Twenty
// Enters go before, unmeasured: the first ones pay for loading what the rest find ready.
//
//   win32_reader_bench [ENTERS]   (default 200 each)

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "win32/screen_reader.h"
#include "win32/tform1.h"

namespace {

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// The median, and the tenth fastest in a hundred: on a busy machine the quick ones show the
// program's own time.
struct Figures {
    double median, fast;
};

// Each Enter on a line typed afresh; the events a reader is sent are handled between Enters,
// as the program's loop would.
Figures Enters(orvane::win32::TForm1& form, HWND display, int enters) {
    orvane::ConsoleWindow& console = form.console();
    console.Guarded([&console] { console.ClearTranscript(); });
    std::vector<double> times;
    for (int i = 0; i < enters; ++i) {
        console.Guarded([&console] { console.SetCommandLine("1 km to m"); });
        PumpMessages();
        const auto start = std::chrono::steady_clock::now();
        SendMessageW(display, WM_KEYDOWN, VK_RETURN, 1);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        SendMessageW(display, WM_KEYUP, VK_RETURN, 1);
        PumpMessages();
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() / 10]};
}

void Print(const char* how, const Figures& figures) {
    std::printf("Enter (1 km to m) %-24s median %.2f ms, 10th percentile %.2f ms\n", how, figures.median, figures.fast);
    std::fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int enters = argc > 1 ? static_cast<int>(std::wcstol(argv[1], nullptr, 10)) : 200;
    orvane::win32::TForm1 form;
    form.Show(SW_SHOWNOACTIVATE);
    PumpMessages();
    HWND display = FindWindowExW(form.hwnd(), nullptr, L"OrvaneCommandDisplay", nullptr);
    Enters(form, display, 20);  // the first Enters load and lay out what the rest find ready
    Print("without a reader:", Enters(form, display, enters));

    std::printf("waiting for a reader\n");
    std::fflush(stdout);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!form.screenReader().asked() && std::chrono::steady_clock::now() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        PumpMessages();
    }
    if (!form.screenReader().asked()) {
        std::printf("no reader came\n");
        return 0;
    }
    Print("with a reader attached:", Enters(form, display, enters));
    return 0;
}
