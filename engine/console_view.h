#pragma once

#include <string>
#include <string_view>

#include "engine/unit_pair.h"

namespace orvane {

// Everything the engine does to the outside world goes through this interface, in the terms of
// a console: lines of the transcript, the command line, the unit pair in use and the command
// just executed. Where these appear is the front-end's business: the window shows the pair and
// the last command in its status bar, the terminal front-end shows neither. Texts are 8-bit
// bytes, passed through unchanged.
class ConsoleView {
public:
    virtual ~ConsoleView() = default;

    // Adds a line at the end of the transcript (an empty text gives an empty line).
    virtual void AppendLine(const std::string& text) = 0;
    // Adds the line of a conversion: a transcript line like any other, which a front-end may
    // also keep as the latest result (the window copies it on request).
    virtual void AppendResult(const std::string& text) { AppendLine(text); }
    // Adds the line of a conversion, given with the number it answers: the converted value as
    // the line prints it. A front-end that prints answers alone (orvane-cli -t) takes the
    // number; the others add the line as a result.
    virtual void AppendConversion(const std::string& line, std::string_view /*result*/) { AppendResult(line); }
    // Adds a line that stands in place of a command's outcome ("unit1 [x] is unknown."): the
    // command is refused. A front-end may show it apart from the answers.
    virtual void AppendRefusal(const std::string& text) { AppendLine(text); }
    // Leaves the transcript without lines.
    virtual void ClearTranscript() = 0;
    // Replaces the command line: the cursor mark after every command, "exit_" when the unit
    // table cannot be opened.
    virtual void SetCommandLine(const std::string& text) = 0;
    // The unit pair in use (both names "TBD" while none is complete), and whether hold mode
    // holds it.
    virtual void ShowUnitPair(const UnitPair& pair, bool held) = 0;
    // The command line being executed, without its cursor mark and trimmed.
    virtual void ShowLastCommand(std::string_view line) = 0;

    // Application requests. Terminate ends the program once the running command has finished
    // (its closing step included); Minimize gets the program out of the way, state kept.
    virtual void Terminate() = 0;
    virtual void Minimize() = 0;

    // The "save" command: saves the transcript, proposing the given file name (empty when
    // there is none to propose). A file that cannot be written is thrown as SaveError.
    virtual void SaveTranscript(const std::string& proposedName) = 0;
    // The "help" command.
    virtual void OpenHelp() = 0;
};

}  // namespace orvane
