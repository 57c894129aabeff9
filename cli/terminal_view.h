#pragma once

// The terminal front-end: the engine driven line by line from standard input, with standard
// output as the transcript. No Qt, no settings.

#include <cstdio>
#include <string>

#include "engine/console_view.h"
#include "files/spool_file.h"

namespace orvane {

// Writes every transcript line to a stream as it is appended, and keeps the lines since the
// start or the last "clear" for "save": on disk, in a file that goes with the program, so that
// a batch of any length runs in little memory.
class TerminalView : public ConsoleView {
public:
    explicit TerminalView(std::FILE* out, std::FILE* err);

    void AppendLine(const std::string& text) override;
    void ClearTranscript() override;
    // A terminal shows neither the command line nor the unit pair.
    void SetCommandLine(const std::string&) override {}
    void ShowUnitPair(const UnitPair&, bool) override {}
    void ShowLastCommand(std::string_view) override {}
    void Terminate() override { terminated_ = true; }
    void Minimize() override {}
    void SaveTranscript(const std::string& proposedName) override;
    void OpenHelp() override;

    bool terminated() const { return terminated_; }

private:
    std::FILE* out_;
    std::FILE* err_;
    SpoolFile transcript_;         // the bytes of the saved file: each line followed by CR LF
    bool transcriptWhole_ = true;  // false once memory ran out for a line of it
    std::string lastSaveName_;
    bool terminated_ = false;
};

}  // namespace orvane
