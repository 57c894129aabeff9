#pragma once

// The terminal front-end: the engine driven line by line from standard input, with standard
// output as the transcript. No Qt, no settings.

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/console_view.h"
#include "files/spool_file.h"

namespace orvane {

// Writes every transcript line to a stream as it is appended, and keeps the lines since the
// start or the last "clear" for "save": on disk, in a file that goes with the program, so that
// a batch of any length runs in little memory.
//
// Terse (orvane-cli -t, for scripts): a conversion writes only its answer, the number; the
// closing empty lines are left out; refusals go to the error stream as they stand. Every
// other line is written as usual.
class TerminalView : public ConsoleView {
public:
    explicit TerminalView(std::FILE* out, std::FILE* err, bool terse = false);

    void AppendLine(const std::string& text) override;
    void AppendConversion(const std::string& line, std::string_view result) override;
    void AppendRefusal(const std::string& text) override;
    void ClearTranscript() override;
    // A terminal shows neither the command line nor the unit pair.
    void SetCommandLine(const std::string&) override {}
    void ShowUnitPair(const UnitPair&, bool) override {}
    void ShowLastCommand(std::string_view) override {}
    void Terminate() override { terminated_ = true; }
    void Minimize() override {}
    void SaveTranscript(const std::string& proposedName) override;
    void OpenHelp() override;

    // While on, lines go to the error stream, outside the transcript: terse mode's start-up
    // lines (the table cannot be opened, records are skipped), so that a script reads answers
    // alone on the transcript's stream.
    void SendLinesToErrors(bool on) { toErrors_ = on; }

    bool terminated() const { return terminated_; }

private:
    void WriteError(const std::string& text);

    std::FILE* out_;
    std::FILE* err_;
    bool terse_;
    bool toErrors_ = false;
    SpoolFile transcript_;         // the bytes of the saved file: each line followed by CR LF
    bool transcriptWhole_ = true;  // false once memory ran out for a line of it
    std::string lastSaveName_;
    bool terminated_ = false;
};

}  // namespace orvane
