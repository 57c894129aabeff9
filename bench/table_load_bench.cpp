// Loads unit tables of 1,000, 100,000 and 1,000,000 records and prints, for each, the best
// load time of five runs and the peak memory of a process that does nothing but load it.
//
// Usage: table_load_bench               (writes the tables, measures each in a child process)
//        table_load_bench RECORDS FILE  (the child: loads FILE, prints "SECONDS PEAK_MB")

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/table_generator.h"
#include "engine/unit_table.h"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

int LoadAndReport(std::size_t records, const char* path) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        orvane::UnitTable table;
        auto start = std::chrono::steady_clock::now();
        table.Load(path);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
        if (table.size() != records) return 1;
    }
    std::printf("%.4f %.1f\n", best, PeakMegabytes());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) return LoadAndReport(std::strtoul(argv[1], nullptr, 10), argv[2]);

    std::printf("%10s %10s %10s %10s\n", "records", "file MB", "best s", "peak MB");
    for (std::size_t records : {1000u, 100000u, 1000000u}) {
        auto path = std::filesystem::temp_directory_path() / ("orvane-load-" + std::to_string(records) + ".dat");
        std::string text = orvane::bench::GenerateTable(records);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);

        std::string command = std::string(argv[0]) + " " + std::to_string(records) + " " + path.string();
        std::FILE* child = popen(command.c_str(), "r");
        char line[128] = {};
        bool ok = child && std::fgets(line, sizeof line, child);
        if (child) pclose(child);
        std::filesystem::remove(path);
        double seconds = 0, peak = 0;
        if (!ok || std::sscanf(line, "%lf %lf", &seconds, &peak) != 2) return 1;
        std::printf("%10zu %10.1f %10.4f %10.1f\n", records, static_cast<double>(text.size()) / 1e6, seconds, peak);
    }
    return 0;
}
