#pragma once

// A test engine: a real Engine over a small unit table in a temporary file, printing into a
// view that records every call.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/console_view.h"
#include "engine/engine.h"
#include "tests/engine/temp_path.h"

namespace orvane::testing_support {

class RecordingView : public ConsoleView {
public:
    void AppendLine(const std::string& text) override { transcript.push_back(text); }
    void ClearTranscript() override { transcript.clear(); }
    std::string GetCommandLine() const override { return commandLine; }
    void SetCommandLine(const std::string& text) override { commandLine = text; }
    void SetPanelText(int panel, const std::string& text) override { panels.at(static_cast<std::size_t>(panel)) = text; }
    void SetPanelBevel(int panel, Bevel bevel) override { bevels.at(static_cast<std::size_t>(panel)) = bevel; }
    void Terminate() override { ++terminates; }
    void Minimize() override { ++minimizes; }
    void Save1Click(const std::string& proposedName) override { saves.push_back(proposedName); }
    void Help2Click() override { ++helps; }

    std::vector<std::string> transcript;
    std::string commandLine = "_";
    std::array<std::string, 6> panels{"", "TBD", ">>", "TBD", "", ""};
    std::array<Bevel, 6> bevels{Bevel::Raised, Bevel::Raised, Bevel::Raised, Bevel::Raised, Bevel::Raised, Bevel::Lowered};
    std::vector<std::string> saves;
    int terminates = 0, minimizes = 0, helps = 0;
};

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

    void Load(const std::string& table) {
        std::FILE* f = std::fopen(path_.string().c_str(), "wb");
        std::fwrite(table.data(), 1, table.size(), f);
        std::fclose(f);
        ASSERT_TRUE(engine.LoadUnitFile(path_.string()));
    }

    // Executes one line as typed (the cursor mark may follow) and returns what it printed
    // (for a line that clears the transcript: all that is left).
    std::vector<std::string> Run(const std::string& line) {
        std::size_t before = view.transcript.size();
        view.commandLine = line;
        engine.ExecuteCommand();
        if (view.transcript.size() < before) return view.transcript;
        return {view.transcript.begin() + static_cast<std::ptrdiff_t>(before), view.transcript.end()};
    }
    void RunAll(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) Run(line);
    }

    std::string PairNames() const {
        auto name = [](const units* u) { return u ? std::string(u->name) : std::string("none"); };
        return name(engine.CurUnit1) + "/" + name(engine.CurUnit2);
    }
    std::string PanelPair() const { return view.panels[1] + "/" + view.panels[3]; }
    bool PanelsLowered() const { return view.bevels[1] == Bevel::Lowered && view.bevels[3] == Bevel::Lowered; }
    bool PanelsRaised() const { return view.bevels[1] == Bevel::Raised && view.bevels[3] == Bevel::Raised; }

    RecordingView view;
    Engine engine{view};

private:
    std::filesystem::path path_ = UniqueTempPath("orvane-unit-dat");
};

}  // namespace orvane::testing_support
