// Executes an arbitrary sequence of command lines over an arbitrary unit table and checks,
// after every command, what must hold whatever the lines are:
//
// - after every command, one that ends in an error included, the unit pair in use is the pair
//   the view shows: both names when it is complete, "TBD" and "TBD" otherwise, held as hold
//   mode is;
// - hold mode changes only through "hold";
// - the transcript only grows, except through "clear";
// - nothing but an EngineError leaves a command (anything else ends the run as a crash).
//
// The input is the unit table, a line "%%", then the command lines, one per line; without the
// "%%" line all of it is command lines over an empty table.

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/errors.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/recording_view.h"

namespace {

using orvane::UnitPair;
using orvane::testing_support::RecordingView;

// The unit table goes through a file, as the engine reads it: one per process, rewritten for
// every input and removed at the end.
class TableFile {
public:
    TableFile() {
        char name[] = "/tmp/orvane-command-fuzzer-XXXXXX";
        int file = mkstemp(name);
        ORVANE_FUZZ_CHECK(file >= 0, "no temporary file");
        close(file);
        path_ = name;
    }
    ~TableFile() { std::remove(path_.c_str()); }

    const std::string& Write(std::string_view text) const {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        ORVANE_FUZZ_CHECK(file, "cannot write " << path_);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        return path_;
    }

private:
    std::string path_;
};

UnitPair PairInUse(const orvane::Engine& engine) {
    if (!engine.CurUnit1() || !engine.CurUnit2()) return UnitPair{};
    return UnitPair{std::string(engine.CurUnit1()->name), std::string(engine.CurUnit2()->name), true};
}

void Check(const orvane::Engine& engine, const RecordingView& view, std::string_view line, bool holdBefore,
           bool cleared) {
    bool hold = engine.Word1() == "hold";
    ORVANE_FUZZ_CHECK(hold || engine.HoldMode() == holdBefore, "hold mode changed by [" << line << "]");
    ORVANE_FUZZ_CHECK(!cleared || engine.Word1() == "clear", "transcript cleared by [" << line << "]");
    UnitPair inUse = PairInUse(engine);
    ORVANE_FUZZ_CHECK(view.pair == inUse && view.held == engine.HoldMode(),
                      "after [" << line << "] the pair in use is " << inUse.from << " >> " << inUse.to
                                << (engine.HoldMode() ? " (held)" : "") << ", the view shows " << view.pair.from
                                << " >> " << view.pair.to << (view.held ? " (held)" : ""));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view table, lines = input;
    if (std::size_t separator = input.find("\n%%\n"); separator != std::string_view::npos) {
        table = input.substr(0, separator + 1);
        lines = input.substr(separator + 4);
    }

    RecordingView view;
    orvane::Engine engine(view);
    static const TableFile tableFile;
    engine.OpenUnitTable(tableFile.Write(table));
    while (!lines.empty()) {
        std::size_t end = lines.find('\n');
        std::string_view line = lines.substr(0, end);
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);

        bool holdBefore = engine.HoldMode();
        int clearsBefore = view.clears;
        try {
            engine.ExecuteCommand(line);
        } catch (const orvane::EngineError&) {
            // An error ends the command early; what must hold, holds all the same.
        }
        Check(engine, view, line, holdBefore, view.clears != clearsBefore);
    }
    return 0;
}
