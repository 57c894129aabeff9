// Speed of the engine on large tables: executing one line, the listings, and the pieces of a
// conversion. Loading is measured by table_load_bench, which also reports peak memory.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/table_generator.h"
#include "engine/console_view.h"
#include "engine/engine.h"
#include "engine/number_format.h"
#include "engine/value_reader.h"

namespace {

// A view that only counts what it is given, so that the figures are the engine's own.
class NullView : public orvane::ConsoleView {
public:
    void AppendLine(const std::string& text) override { bytes += text.size(); }
    void ClearTranscript() override {}
    void SetCommandLine(const std::string&) override {}
    void ShowUnitPair(const orvane::UnitPair&, bool) override {}
    void ShowLastCommand(std::string_view) override {}
    void Terminate() override {}
    void Minimize() override {}
    void SaveTranscript(const std::string&) override {}
    void OpenHelp() override {}
    // Runs up over the engine's whole life and is not reset between benchmarks, so it is a sink
    // for output, not a per-run figure.
    std::size_t bytes = 0;
};

struct LoadedEngine {
    // Declared before the engine, which is constructed from it; members are destroyed in reverse
    // order, so the view also outlives the engine.
    NullView view;
    orvane::Engine engine{view};
};

// Keeps one loaded engine in static storage and rebuilds it only when the record count changes.
// Google Benchmark may call a benchmark function several times to settle its iteration count, and
// without this each call would generate and load the table again.
LoadedEngine& EngineWithRecords(std::size_t records) {
    static std::unique_ptr<LoadedEngine> loaded;
    static std::size_t loadedRecords = 0;
    if (!loaded || loadedRecords != records) {
        auto path = std::filesystem::temp_directory_path() / "orvane-bench-unit.dat";
        std::string text = orvane::bench::GenerateTable(records);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        loaded = std::make_unique<LoadedEngine>();
        loaded->engine.LoadUnitFile(path.string());
        std::filesystem::remove(path);
        loadedRecords = records;
    }
    return *loaded;
}

void Execute(benchmark::State& state, const std::string& line) {
    // Fetched before the timed loop, so generating and loading the table stay out of the figures.
    LoadedEngine& loaded = EngineWithRecords(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) loaded.engine.ExecuteCommand(line);
    benchmark::DoNotOptimize(loaded.view.bytes);
}

void BM_ConversionLine(benchmark::State& state) {
    Execute(state, "12.5 unit_name_500123 to unit_name_777_");
}
void BM_ConversionToBaseUnit(benchmark::State& state) {
    // The last record of the million-record table: i = 999999 falls in Category_99 with the factor
    // 0.001 * (999999 % 997 + 1) = 0.009.
    Execute(state, "12.5 unit_name_999999");
}
void BM_CategoryList(benchmark::State& state) {
    Execute(state, "unit");
}
void BM_UnitsOfOneCategory(benchmark::State& state) {
    // Categories repeat every 100 records, so this one holds records 42, 142, ... 999942: 10,000
    // units.
    Execute(state, "unit Category_42");
}

// Benchmarks run in the order registered; keeping equal sizes together means a full run loads just
// two tables.
BENCHMARK(BM_ConversionLine)->Arg(1000)->Arg(1000000);
BENCHMARK(BM_ConversionToBaseUnit)->Arg(1000000);
BENCHMARK(BM_CategoryList)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitsOfOneCategory)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_IsNumber(benchmark::State& state) {
    float value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(orvane::IsNumber("1234.5678", value));
}
BENCHMARK(BM_IsNumber);

void BM_FormatValue(benchmark::State& state) {
    float value = 1234.5678f;
    for (auto _ : state) benchmark::DoNotOptimize(orvane::FormatValue(value));
}
BENCHMARK(BM_FormatValue);

}  // namespace

BENCHMARK_MAIN();
