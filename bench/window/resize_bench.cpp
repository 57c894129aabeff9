// Resizing the window with a long transcript, as a user drags its edge: each step a few pixels
// wider or narrower, measured from the new size to the repainted transcript, with the rest of a
// 60 Hz frame left to the event loop before the next step. Short lines that wrap at some of the
// widths and fit at others. Run at 100,000 and 1,000,000 lines; the aim is under a frame
// (16 ms) at 1,000,000 lines and under 5 ms at 100,000.
// Then the time from one step to a scroll bar that counts every row exactly, once the lines are
// wrapped in idle time (widths at which every line wraps).
// The times reported are the processor time of the window's thread; "wall_ms" is the elapsed
// time beside it.

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>

#include "bench/window/bench_support.h"
#include "console/tform1.h"
#include "console/transcript_view.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Frame = std::chrono::microseconds(16'667);
// The window's width swings between these, a few pixels a step.
constexpr int NarrowWidth = 260;
constexpr int WideWidth = 460;
constexpr int WidthStep = 7;
constexpr int Height = 400;
// Two widths at which every line of the transcript wraps.
constexpr int WrappingWidths[] = {270, 290};

// Events, one pass at a time, until the transcript has been painted again (false after two
// seconds). One pass, so that what the event loop does after the paint is not counted.
bool ProcessEventsUntilPainted(orvane::TranscriptView& view, int paintsBefore) {
    QDeadlineTimer deadline(2000);
    while (view.paintCount() == paintsBefore) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents();
    }
    return true;
}

struct StepTimes {
    double thread = -1;
    double wall = -1;
};

struct ResizedWindow {
    ResizedWindow() : folder("Length m 1\nLength km 1000\n"), form(std::make_unique<orvane::TForm1>(&desktop)) {
        form->blinkTimer()->stop();
        form->resize(NarrowWidth, Height);
        form->show();
    }

    orvane::TranscriptView& transcript() const { return *form->transcript(); }

    // Appends lines up to `lines` in all and lets the window lay them out and paint them.
    void GrowTo(std::size_t lines) {
        int paints = transcript().paintCount();
        for (std::size_t i = transcript().model().size(); i < lines; ++i)
            form->console().AppendLine("10.0000 km = 10000.0000 m (earlier line " + std::to_string(i) + ")");
        ProcessEventsUntilPainted(transcript(), paints);
    }

    // One step of the drag, from the new size to the repainted transcript.
    StepTimes Step() {
        width += direction * WidthStep;
        if (width <= NarrowWidth || width >= WideWidth) direction = -direction;
        int paints = transcript().paintCount();
        auto start = Clock::now();
        double threadStart = orvane::bench::ThreadSeconds();
        form->resize(width, Height);
        if (!ProcessEventsUntilPainted(transcript(), paints)) return {};
        StepTimes times{orvane::bench::ThreadSeconds() - threadStart,
                        std::chrono::duration<double>(Clock::now() - start).count()};
        while (Clock::now() - start < Frame) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        return times;
    }

    // A step to a width at which every line wraps, until all are wrapped.
    StepTimes Settle() {
        width = width == WrappingWidths[0] ? WrappingWidths[1] : WrappingWidths[0];
        auto start = Clock::now();
        double threadStart = orvane::bench::ThreadSeconds();
        form->resize(width, Height);
        QDeadlineTimer deadline(60'000);
        while (transcript().wrappingInIdleTime()) {
            if (deadline.hasExpired()) return {};
            QCoreApplication::processEvents();
        }
        return {orvane::bench::ThreadSeconds() - threadStart,
                std::chrono::duration<double>(Clock::now() - start).count()};
    }

    orvane::bench::UnitFolder folder;
    orvane::bench::NoDesktop desktop;
    std::unique_ptr<orvane::TForm1> form;
    int width = NarrowWidth;
    int direction = 1;
};

ResizedWindow* window = nullptr;

void Run(benchmark::State& state, StepTimes (ResizedWindow::*step)()) {
    window->GrowTo(std::size_t(state.range(0)));
    double wallMs = 0;
    for (auto _ : state) {
        StepTimes times = (window->*step)();
        if (times.thread < 0) state.SkipWithError("never finished");
        state.SetIterationTime(times.thread);
        wallMs += times.wall * 1e3;
    }
    state.counters["lines"] = double(window->transcript().model().size());
    state.counters["wall_ms"] = benchmark::Counter(wallMs, benchmark::Counter::kAvgIterations);
}

void BM_ResizeStep(benchmark::State& state) {
    Run(state, &ResizedWindow::Step);
}
void BM_WrappedAfterResize(benchmark::State& state) {
    Run(state, &ResizedWindow::Settle);
}

// In this order: the transcript only grows.
BENCHMARK(BM_ResizeStep)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(3);
BENCHMARK(BM_WrappedAfterResize)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ResizeStep)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Repetitions(3);
BENCHMARK(BM_WrappedAfterResize)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    orvane::bench::UseOffscreenPlatform();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ResizedWindow resized;
    window = &resized;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window = nullptr;
    return 0;
}
