#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/completer.h"
#include "cli/escape_sequence.h"
#include "cli/history_file.h"
#include "cli/libedit.h"
#include "cli/line_sources.h"
#include "editor/command_history.h"

namespace orvane {

// Line editing for orvane-cli on a terminal, through libedit (emacs keys). Up and Down step
// through the lines entered, with the window's own history rules: the oldest line stays on Up,
// past the newest Down leaves the line as it is. The history starts with the lines kept in
// `file` and adds each line entered there too. Tab completes the word before the cursor, and
// asks before it lists more names than the screen holds. Ctrl-C drops the line being typed, as
// bash does; Ctrl-D on an empty line ends the input. Home, End, Delete and the arrows work as
// the common terminals send them; keys sent as escape sequences that do nothing here (the
// function keys, Insert, Page Up and Down) type nothing.
class TerminalEditor : public LineSource {
public:
    // Says what went wrong, in one line, as the program reports its errors.
    using ErrorReport = std::function<void(const std::string& message)>;

    // Edits lines typed on `in`, a terminal, showing them on `out`. Without a history file
    // (no home folder) the history lasts as long as the program, and so it does when the file
    // cannot be read or written: `report` is then told once, and editing goes on. Throws
    // std::runtime_error when the terminal cannot be edited at all.
    TerminalEditor(std::FILE* in, std::FILE* out, Completer completer, std::optional<HistoryFile> file,
                   ErrorReport report);
    ~TerminalEditor() override;
    TerminalEditor(const TerminalEditor&) = delete;
    TerminalEditor& operator=(const TerminalEditor&) = delete;

    // The next line entered, without its line feed; the end of input is Ctrl-D on an empty
    // line. A line over the stream's limit is refused as there.
    Result Next(std::string& line) override;
    // A person types one line at a time: the transcript goes out before each.
    bool LineWaiting() const override { return false; }

private:
    static unsigned char StepOlder(EditLine* el, int key);
    static unsigned char StepNewer(EditLine* el, int key);
    static unsigned char CompleteWord(EditLine* el, int key);
    static unsigned char ControlSequenceKey(EditLine* el, int key);
    static unsigned char SingleShiftKey(EditLine* el, int key);
    static TerminalEditor& Of(EditLine* el);

    TerminalKey ReadKey(char introducer);
    unsigned char Act(const TerminalKey& key);
    unsigned char Show(const std::string& text);
    unsigned char Replace(const std::string& typed, const std::string& replacement);
    unsigned char List(const std::vector<std::string>& candidates);
    bool AskToShow(std::size_t count);
    void AbandonLine();
    void Remember(const std::string& line);
    void DropHistoryFile(const std::runtime_error& error);

    const LibEdit& edit_;
    EditLine* el_;
    std::FILE* out_;
    Completer completer_;
    std::optional<HistoryFile> file_;
    ErrorReport report_;
    CommandHistory history_;
};

}  // namespace orvane
