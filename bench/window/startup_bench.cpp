// Start-up to the first painted window: Orvane's main window against a bare Qt window with the
// same widgets (a label in a panel, a plain text edit in a panel, a status bar of six labels
// and a timer). Two measures, each printed with the ratio of the two (the aim: at most 1.5):
//   - cold: a fresh process each time (this program run again with --cold bare|orvane), from
//     the start of main, QApplication included, to the first paint: what a user waits for;
//   - warm: windows built one after the other in this process (Google Benchmark).

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/window/bench_support.h"
#include "console/tform1.h"
#include "console/transcript_view.h"

namespace {

using Clock = std::chrono::steady_clock;

QFrame* Panel(QWidget* content) {
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return panel;
}

std::unique_ptr<QMainWindow> BareWindow(orvane::bench::PaintCounter& counter) {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle("bare");
    auto* label = new QLabel("_");
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    text->viewport()->installEventFilter(&counter);
    for (const char* line : {"Orvane ver 1.7a", " ", "## command format ##", "[value]_[unit1]_(to_)[unit2]",
                             "[command](_option)", "-----------------------------", " "})
        text->appendPlainText(line);
    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel(label));
    layout->addWidget(Panel(text), 1);
    window->setCentralWidget(client);
    for (int i = 0; i < 6; ++i) window->statusBar()->addWidget(new QLabel("TBD"));
    auto* timer = new QTimer(window.get());
    timer->start(350);
    window->resize(336, 239);
    return window;
}

double bareSeconds = 0;
double orvaneSeconds = 0;

void BM_BareQtWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto start = Clock::now();
        orvane::bench::PaintCounter counter;
        auto window = BareWindow(counter);
        window->show();
        if (!orvane::bench::ProcessEventsUntil([&] { return counter.paints > 0; }))
            state.SkipWithError("never painted");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_OrvaneWindow(benchmark::State& state) {
    orvane::bench::UnitFolder folder("Length m 1\nLength km 1000\nMass kg 1\n");
    orvane::bench::NoDesktop desktop;
    for (auto _ : state) {
        auto start = Clock::now();
        auto form = std::make_unique<orvane::TForm1>(&desktop);
        form->show();
        if (!orvane::bench::ProcessEventsUntil([&] { return form->transcript()->paintCount() > 0; }))
            state.SkipWithError("never painted");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_BareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_OrvaneWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// Keeps the mean of each benchmark to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            double seconds = run.GetAdjustedRealTime() / 1e3;  // reported in milliseconds
            if (run.benchmark_name().find("Bare") != std::string::npos) bareSeconds = seconds;
            if (run.benchmark_name().find("Orvane") != std::string::npos) orvaneSeconds = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// One cold start in this process, printed as milliseconds from the start of main to the first
// paint.
int RunCold(std::string_view which, const QElapsedTimer& sinceMain) {
    bool painted = false;
    std::unique_ptr<QWidget> window;
    orvane::bench::PaintCounter counter;
    orvane::bench::NoDesktop desktop;
    std::unique_ptr<orvane::bench::UnitFolder> folder;
    if (which == "bare") {
        window = BareWindow(counter);
        window->show();
        painted = orvane::bench::ProcessEventsUntil([&] { return counter.paints > 0; });
    } else {
        folder = std::make_unique<orvane::bench::UnitFolder>("Length m 1\nLength km 1000\nMass kg 1\n");
        auto form = std::make_unique<orvane::TForm1>(&desktop);
        form->show();
        painted = orvane::bench::ProcessEventsUntil([&] { return form->transcript()->paintCount() > 0; });
        window = std::move(form);
    }
    std::printf("%.3f\n", double(sinceMain.nsecsElapsed()) / 1e6);
    return painted ? 0 : 1;
}

// The median of `runs` cold starts of `which`, in milliseconds; negative when one failed.
double MedianColdStart(const char* program, const char* which, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QString::fromLocal8Bit(program), {"--cold", which});
        if (!child.waitForFinished(10000) || child.exitCode() != 0) return -1;
        times.push_back(child.readAllStandardOutput().trimmed().toDouble());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    orvane::bench::UseOffscreenPlatform();
    if (argc == 3 && std::strcmp(argv[1], "--cold") == 0) {
        int one = 1;
        QApplication app(one, argv);
        return RunCold(argv[2], sinceMain);
    }
    QApplication app(argc, argv);
    constexpr int ColdRuns = 21;
    double bareCold = MedianColdStart(argv[0], "bare", ColdRuns);
    double orvaneCold = MedianColdStart(argv[0], "orvane", ColdRuns);
    std::printf(
        "cold start to first paint (median of %d processes): Orvane %.2f ms, bare Qt window %.2f ms, "
        "ratio %.2f (aim: at most 1.5)\n",
        ColdRuns, orvaneCold, bareCold, orvaneCold / bareCold);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (bareSeconds > 0 && orvaneSeconds > 0)
        std::printf(
            "warm start to first paint: Orvane %.2f ms, bare Qt window %.2f ms, ratio %.2f (aim: at most 1.5)\n",
            orvaneSeconds * 1e3, bareSeconds * 1e3, orvaneSeconds / bareSeconds);
    return 0;
}
