#pragma once

// A test engine: a real Engine over a small unit table in a temporary file, printing into a
// view that records every call (tests/support/recording_view.h).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/recording_view.h"
#include "tests/support/temp_path.h"

namespace orvane::testing_support {

// The table most tests use.
inline constexpr const char* StandardTable =
    "Length m 1\n"
    "Length km 1000\n"
    "Length ft 0.3048\n"
    "Length in 0.0254\n"
    "Length zero 0\n"
    "Length endless 1e39\n"
    "Length huge 3e38\n"
    "Mass kg 1\n"
    "Mass g 0.001\n"
    "Mass lb 0.45359237\n"
    "Width w 2\n"  // a category without a base unit
    "Len x 1\n";

class EngineHarness : public ::testing::Test {
protected:
    void SetUp() override { Load(StandardTable); }
    void TearDown() override { std::filesystem::remove(path_); }

    void Load(const std::string& table, Engine& into) {
        std::FILE* f = std::fopen(path_.string().c_str(), "wb");
        std::fwrite(table.data(), 1, table.size(), f);
        std::fclose(f);
        ASSERT_TRUE(into.LoadUnitFile(path_.string()));
    }
    void Load(const std::string& table) { Load(table, engine); }

    // Shows the line as a front-end does and executes it (the cursor mark may follow); returns
    // what it printed (for a line that clears the transcript: all that is left).
    std::vector<std::string> Run(const std::string& line) {
        std::size_t before = view.transcript.size();
        Execute(line);
        if (view.transcript.size() < before) return view.transcript;
        return {view.transcript.begin() + static_cast<std::ptrdiff_t>(before), view.transcript.end()};
    }
    void RunAll(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) Run(line);
    }
    // The line stays on the command line unless the command's closing step replaces it.
    void Execute(const std::string& line) {
        view.commandLine = line;
        outcome = engine.ExecuteCommand(line);
    }

    std::string PairNames() const {
        auto name = [](const units* u) { return u ? std::string(u->name) : std::string("none"); };
        return name(engine.CurUnit1()) + "/" + name(engine.CurUnit2());
    }
    // The pair as shown, and its look.
    std::string PanelPair() const { return view.pair.from + "/" + view.pair.to; }
    bool PanelsLowered() const { return view.held; }
    bool PanelsRaised() const { return !view.held; }

    RecordingView view;
    Engine engine{view};
    CommandOutcome outcome = CommandOutcome::Done;  // of the last command that ran to its end

private:
    std::filesystem::path path_ = UniqueTempPath("orvane-unit-dat");
};

}  // namespace orvane::testing_support
