#pragma once

// The conversion engine: reads the unit table, executes one command line at a time and prints
// the outcome through a ConsoleView. It knows nothing of windows or terminals; a front-end
// owns one Engine and one ConsoleView and feeds it lines:
//
//     key presses -> command line -> Engine::ExecuteCommand -> ConsoleView -> widgets or stdout
//
// Errors that end a command early (a value the float reader refuses, a floating-point fault,
// a transcript file that cannot be written) leave ExecuteCommand as EngineError exceptions;
// the front-end shows them and goes on. Everything here runs on one thread.

#include <string>
#include <string_view>

#include "engine/console_view.h"
#include "engine/unit_table.h"
#include "engine/units.h"

namespace orvane {

class Engine {
public:
    explicit Engine(ConsoleView& view);

    // Reads the unit table from `path` and clears the unit pair. Returns false when the file
    // cannot be opened; the table is then empty and UnitFileLoaded stays false.
    bool LoadUnitFile(const std::string& path);
    // What a front-end does at start: loads the table; when it cannot be opened prints the two
    // unit file error lines and puts "exit_" into the command line; then reports skipped records.
    void OpenUnitTable(const std::string& path);
    // Empties the unit table (the window does this as it closes) and forgets the unit pair, whose
    // records go with it. Hold mode, the words of the last command and UnitFileLoaded stay.
    void ReleaseUnitTable();
    // The seven lines of the start-up banner.
    void PrintBanner();

    // Executes the command line that the view displays.
    void ExecuteCommand();

    // The file name that saving proposes: the second word of the last command with ".txt"
    // appended unless it ends in ".txt" (Word2 keeps the longer name), or empty when there is
    // no second word.
    std::string SaveProposal();

    // Installs the unit pair that a restore found, and shows it with the look of `hold`.
    void RestoreState(bool hold, std::string_view unit1, std::string_view unit2);

    const UnitTable& table() const { return table_; }
    bool UnitFileLoaded() const { return unitFileLoaded_; }

    // The words of the most recent command line.
    std::string Word1, Word2, Word3;
    bool HoldMode = false;
    // The unit pair in use, and the pair that the last lookup replaced.
    const units* CurUnit1 = nullptr;
    const units* CurUnit2 = nullptr;
    const units* PrevUnit1 = nullptr;
    const units* PrevUnit2 = nullptr;

    // The decimal separator that values print with (the user's locale's; it may be several bytes).
    std::string decimalSeparator = ".";

private:
    void ReadWords();
    void RunShortLine();  // one or two words
    void RunLongLine();   // three or more words
    void ConvertToBaseUnit();
    void ListUnits();
    void ClosingStep();
    void RestorePreviousPair();

    void FindUnitPair(const std::string& fromWord, const std::string& toWord, bool& fromFound, bool& toFound);
    void ShowConversion(float value);
    void SetUnitPair(const units* unit1, const units* unit2);

    // Hold mode.
    void HoldOn();
    void HoldToggle();
    void HeldConversion();
    void HoldPair();
    void ShowPairNames(const units* unit1, const units* unit2);
    void PrintCategoryMismatch();
    std::string ConversionLine(float value, std::string_view fromName, float result, std::string_view toName) const;

    ConsoleView& view_;
    UnitTable table_;
    bool unitFileLoaded_ = false;
};

}  // namespace orvane
