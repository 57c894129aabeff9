#pragma once

// The conversion engine: reads the unit table, executes one command line at a time and prints
// the outcome through a ConsoleView. It knows nothing of windows or terminals; a front-end
// owns one Engine and one ConsoleView and hands it the lines to run:
//
//     key presses -> command line -> Engine::ExecuteCommand(line) -> ConsoleView -> widgets or stdout
//
// The engine never reads anything back from its view. Its state (the words of the last line,
// hold mode, the unit pair) is read-only from outside; the settings restore brings it back
// through RestoreState, the one way in.
//
// Errors that end a command early (a value the float reader refuses, a floating-point fault,
// a transcript file that cannot be written) leave ExecuteCommand as EngineError exceptions;
// the front-end shows them and goes on. Everything here runs on one thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/console_view.h"
#include "engine/conversion.h"
#include "engine/unit_pair.h"
#include "engine/unit_table.h"
#include "engine/units.h"

namespace orvane {

// What became of a command that ran to its end: it did what it asked, or it was refused (a line
// such as "unit1 [x] is unknown." printed in place of its outcome, or no outcome at all).
enum class CommandOutcome { Done, Refused };

class Engine {
public:
    // Values print with `decimalSeparator`: the user's locale's, which may be several bytes.
    explicit Engine(ConsoleView& view, std::string decimalSeparator = ".");

    // Reads the unit table from `path` and clears the unit pair. Returns false when the file
    // cannot be opened; the table is then empty and UnitFileLoaded stays false.
    bool LoadUnitFile(const std::string& path);
    // What a front-end does at start: loads the table; when it cannot be opened prints the two
    // unit file error lines and puts "exit_" into the command line; then reports skipped records.
    void OpenUnitTable(const std::string& path);
    // Empties the unit table (the window does this as it closes) and forgets the unit pair, whose
    // records go with it. Hold mode, the shown pair's names, the words of the last command and
    // UnitFileLoaded stay.
    void ReleaseUnitTable();
    // The seven lines of the start-up banner.
    void PrintBanner();

    // Executes one command line as the front-end displays it: a trailing cursor mark "_" is
    // dropped and the line trimmed before it is split into words.
    CommandOutcome ExecuteCommand(std::string_view line);

    // Appends ".txt" to Word2 unless it ends so, and returns it as the file name that saving
    // proposes; empty, Word2 unchanged, when there is no second word. Word2 keeps the longer
    // name, as the save rules require: a later save from the menu proposes it again as it
    // stands.
    std::string ExtendWord2ToSaveName();

    // What the settings restore brings back; prints nothing. Hold mode is taken at once, so a
    // restore that fails before the pair is read keeps it. The pair, once both names are read,
    // is looked up in the table (the last record of each name) and shown, or "TBD" when a name
    // is not found or the two are of two categories, with the look of hold mode.
    void RestoreState(bool hold, const std::optional<UnitPair>& pair = std::nullopt);

    // The keywords of the command language, each once. A front-end that offers what can be typed
    // takes them from here, so that it offers exactly what the engine runs.
    static std::vector<std::string_view> CommandKeywords();

    const UnitTable& Table() const { return table_; }
    bool UnitFileLoaded() const { return unitFileLoaded_; }
    // Why the last unit file could not be read (none when it was).
    const std::error_code& UnitFileError() const { return unitFileError_; }

    // The words of the most recent command line.
    const std::string& Word1() const { return word1_; }
    const std::string& Word2() const { return word2_; }
    const std::string& Word3() const { return word3_; }
    bool HoldMode() const { return holdMode_; }
    // The unit pair in use.
    const units* CurUnit1() const { return curUnit1_; }
    const units* CurUnit2() const { return curUnit2_; }
    // The pair as last shown: what the settings save keeps, also once the table is released.
    const UnitPair& ShownPair() const { return shownPair_; }

private:
    // A keyword that is a command by itself or with one more word, and what it runs.
    struct KeywordCommand {
        std::string_view keyword;
        void (*run)(Engine&);
    };
    static const std::array<KeywordCommand, 8> KeywordCommands;

    void ReadWords(std::string_view line);
    void RunShortLine();  // one or two words
    void RunLongLine();   // three or more words
    void ListUnits();
    void FindUnits();
    // Prints a line that stands in place of the command's outcome.
    void Refuse(std::string line);
    void ClosingStep();
    void RestorePreviousPair();

    void FindUnitPair(const std::string& fromWord, const std::string& toWord, bool& fromFound, bool& toFound);
    void ShowConversion(const Number& value);
    void SetUnitPair(const units* unit1, const units* unit2);
    // Shows the pair in use, with the look of hold mode.
    void ShowPair();

    // Hold mode.
    void HoldOn();
    void HoldToggle();
    void HeldConversion();
    void HoldPair();
    void PrintCategoryMismatch();
    // Prints the line of a conversion, with its answer.
    void AppendConversion(const Number& value, std::string_view fromName, const DecimalValue& result,
                          std::string_view toName);

    ConsoleView& view_;
    const std::string decimalSeparator_;
    UnitTable table_;
    bool unitFileLoaded_ = false;
    std::error_code unitFileError_;

    std::string word1_, word2_, word3_;
    bool refused_ = false;  // the command running has been refused
    bool holdMode_ = false;
    const units* curUnit1_ = nullptr;
    const units* curUnit2_ = nullptr;
    const units* prevUnit1_ = nullptr;
    const units* prevUnit2_ = nullptr;
    UnitPair shownPair_;
};

}  // namespace orvane
