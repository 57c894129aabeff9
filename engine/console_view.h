#pragma once

#include <string>

namespace orvane {

// Look of status panels 1 and 3: lowered while hold mode is on, raised otherwise.
enum class Bevel { Lowered, Raised };

// Status panel indexes of the status bar.
namespace panel {
inline constexpr int Spacer = 0;
inline constexpr int FromUnit = 1;
inline constexpr int Separator = 2;
inline constexpr int ToUnit = 3;
inline constexpr int Spacer2 = 4;
inline constexpr int LastLine = 5;
}  // namespace panel

// Everything the engine does to the outside world goes through this interface. The window
// carries it out on its widgets; the terminal front-end on standard output. Texts are 8-bit
// bytes, passed through unchanged.
class ConsoleView {
public:
    virtual ~ConsoleView() = default;

    // Adds a line at the end of the transcript (an empty text gives an empty line).
    virtual void AppendLine(const std::string& text) = 0;
    // Leaves the transcript without lines.
    virtual void ClearTranscript() = 0;
    // The command line exactly as displayed, cursor mark included.
    virtual std::string GetCommandLine() const = 0;
    virtual void SetCommandLine(const std::string& text) = 0;
    // Text of status panel 0 to 5.
    virtual void SetPanelText(int panel, const std::string& text) = 0;
    // Look of panel 1 or 3.
    virtual void SetPanelBevel(int panel, Bevel bevel) = 0;

    // Application requests. Terminate ends the program once the running command has finished
    // (its closing step included); Minimize gets the program out of the way, state kept.
    virtual void Terminate() = 0;
    virtual void Minimize() = 0;

    // The "save" command: save the transcript, proposing the given file name (empty when
    // the command named none). A file that cannot be written is thrown as SaveError.
    virtual void Save1Click(const std::string& proposedName) = 0;
    // The "help" command: open the help.
    virtual void Help2Click() = 0;
};

}  // namespace orvane
