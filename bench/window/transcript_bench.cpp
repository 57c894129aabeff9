// The transcript under load: with 100,000 lines already in it, a thousand lines appended at once
// (the processor time per line, also while a screen reader listens), the listing of a category
// of 100,000 units (one line of 100,000 names), then a conversion; each timed from the first line
// or Enter to the repainted transcript. The aim for the conversion is one frame, 16 ms. Last,
// "Copy all" of the whole transcript: its text made and handed to the clipboard.
//
// First, why the transcript is a view of its own, beside Qt's QPlainTextEdit: 100,000 lines
// appended one by one (printed at the start), then the lines of one command (a result and the
// closing empty line) appended to each, timed to the repaint.

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>

#include "bench/window/bench_support.h"
#include "console/accessible_events.h"
#include "console/tform1.h"
#include "console/transcript_menu.h"
#include "console/transcript_view.h"
#include "editor/virtual_keys.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int ManyLines = 100'000;
constexpr int ManyUnits = 100'000;

std::string LargeUnitTable() {
    std::string table = "Length m 1\nLength km 1000\n";
    for (int i = 0; i < ManyUnits; ++i) table += "Big unit" + std::to_string(i) + " " + std::to_string(i + 1) + "\n";
    return table;
}

// A shown window whose transcript already holds ManyLines lines.
struct LoadedWindow {
    LoadedWindow() : folder(LargeUnitTable()), form(std::make_unique<orvane::TForm1>(&desktop)) {
        form->blinkTimer()->stop();
        form->show();
        auto start = Clock::now();
        for (int i = 0; i < ManyLines; ++i)
            form->console().AppendLine("10.0000 km = 10000.0000 m (earlier line " + std::to_string(i) + ")");
        fillMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        int paints = form->transcript()->paintCount();
        orvane::bench::ProcessEventsUntil([&] { return form->transcript()->paintCount() > paints; });
    }

    // Enter on `line`, until the transcript has been repainted; the seconds it took.
    double Execute(const std::string& line) {
        auto start = Clock::now();
        int paints = form->transcript()->paintCount();
        form->console().SetCommandLine(line);
        form->console().FormKeyDown(orvane::vk::Enter);
        if (!orvane::bench::ProcessEventsUntil([&] { return form->transcript()->paintCount() > paints; })) return -1;
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    orvane::bench::UnitFolder folder;
    orvane::bench::NoDesktop desktop;
    std::unique_ptr<orvane::TForm1> form;
    double fillMs = 0;  // the ManyLines appends alone
};

// The stock plain-text widget, read-only and wrapping as the transcript does, holding as many lines.
struct LoadedPlainTextEdit {
    LoadedPlainTextEdit() {
        edit.setReadOnly(true);
        edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit.viewport()->installEventFilter(&paints);
        edit.resize(336, 239);
        edit.show();
        // Line by line, as a transcript receives its lines.
        auto start = Clock::now();
        for (int i = 0; i < ManyLines; ++i)
            edit.appendPlainText(QStringLiteral("10.0000 km = 10000.0000 m (earlier line %1)").arg(i));
        fillMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        int before = paints.paints;
        orvane::bench::ProcessEventsUntil([&] { return paints.paints > before; });
    }

    double Append(const QString& line) {
        auto start = Clock::now();
        int before = paints.paints;
        edit.appendPlainText(line);
        edit.appendPlainText(QString());
        if (!orvane::bench::ProcessEventsUntil([&] { return paints.paints > before; })) return -1;
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    orvane::bench::PaintCounter paints;
    QPlainTextEdit edit;
    double fillMs = 0;
};

LoadedWindow* window = nullptr;
LoadedPlainTextEdit* plainText = nullptr;

void BM_AppendToTranscriptView(benchmark::State& state) {
    orvane::TranscriptView& view = *window->form->transcript();
    for (auto _ : state) {
        auto start = Clock::now();
        int paints = view.paintCount();
        window->form->console().AppendLine("10.0000 km = 10000.0000 m");
        window->form->console().AppendLine("");
        if (!orvane::bench::ProcessEventsUntil([&] { return view.paintCount() > paints; }))
            state.SkipWithError("never repainted");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_AppendToPlainTextEdit(benchmark::State& state) {
    for (auto _ : state) {
        double seconds = plainText->Append("10.0000 km = 10000.0000 m");
        if (seconds < 0) state.SkipWithError("never repainted");
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(BM_AppendToTranscriptView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_AppendToPlainTextEdit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void RunTimed(benchmark::State& state, const std::string& line) {
    for (auto _ : state) {
        double seconds = window->Execute(line);
        if (seconds < 0) state.SkipWithError("never repainted");
        state.SetIterationTime(seconds);
    }
    state.counters["lines"] = double(window->form->transcript()->model().size());
}

void IgnoreEvent(QAccessibleEvent*) {}

// A thousand lines as one command would print them, until repainted; the time is the processor
// time of this thread per line ("wall_us": the elapsed time per line). With reader:1 a screen
// reader listens, so that the lines are announced, together, once they are in; "index_ms" is the
// time to index the lines already there, once, as the reader first reads the transcript.
void BM_AppendedLine(benchmark::State& state) {
    constexpr int Lines = 1000;
    orvane::TForm1& form = *window->form;
    double wallUs = 0;
    if (state.range(0) == 1) {
        orvane::ObserveAccessibleEvents(IgnoreEvent);
        auto start = Clock::now();
        QAccessibleInterface* transcript = QAccessible::queryAccessibleInterface(form.transcript());
        benchmark::DoNotOptimize(transcript->textInterface()->characterCount());
        state.counters["index_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    for (auto _ : state) {
        auto start = Clock::now();
        double threadStart = orvane::bench::ThreadSeconds();
        int paints = form.transcript()->paintCount();
        orvane::ConsoleWindow& console = form.console();
        console.Guarded([&console] {  // one handler, as a command prints them
            for (int i = 0; i < Lines; ++i)
                console.AppendLine("10.0000 km = 10000.0000 m (appended line " + std::to_string(i) + ")");
        });
        if (!orvane::bench::ProcessEventsUntil([&] { return form.transcript()->paintCount() > paints; }))
            state.SkipWithError("never repainted");
        state.SetIterationTime((orvane::bench::ThreadSeconds() - threadStart) / Lines);
        wallUs += std::chrono::duration<double, std::micro>(Clock::now() - start).count() / Lines;
    }
    state.counters["lines"] = double(form.transcript()->model().size());
    state.counters["wall_us"] = benchmark::Counter(wallUs, benchmark::Counter::kAvgIterations);
    orvane::ObserveAccessibleEvents(nullptr);
}

void BM_ListingOf100000Units(benchmark::State& state) {
    RunTimed(state, "unit Big");
}
void BM_ConversionAfterTheListing(benchmark::State& state) {
    RunTimed(state, "10 km to m");
}

void BM_CopyAll(benchmark::State& state) {
    const orvane::TranscriptBuffer& lines = window->form->console().transcript();
    for (auto _ : state) QGuiApplication::clipboard()->setText(orvane::ClipboardText(lines));
    state.counters["lines"] = double(lines.size());
}

BENCHMARK(BM_AppendedLine)
    ->ArgName("reader")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);
BENCHMARK(BM_ListingOf100000Units)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConversionAfterTheListing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_CopyAll)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    orvane::bench::UseOffscreenPlatform();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto setupStart = Clock::now();
    LoadedWindow loaded;
    window = &loaded;
    std::printf("window with %d transcript lines ready in %.0f ms\n", ManyLines,
                std::chrono::duration<double, std::milli>(Clock::now() - setupStart).count());
    LoadedPlainTextEdit loadedPlainText;
    plainText = &loadedPlainText;
    std::printf("%d lines appended one by one: transcript view %.0f ms, QPlainTextEdit %.0f ms\n", ManyLines,
                loaded.fillMs, loadedPlainText.fillMs);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plainText = nullptr;
    window = nullptr;
    return 0;
}
