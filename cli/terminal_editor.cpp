#include "cli/terminal_editor.h"

#include <signal.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "cli/escape_sequence.h"
#include "cli/line_text.h"
#include "cli/visible_text.h"

namespace orvane {
namespace {

char* Prompt(EditLine*) {
    static char prompt[] = "> ";
    return prompt;
}

struct TerminalSize {
    std::size_t columns = 80, lines = 24;
};

// The size of the terminal, for listing the candidates of a completion in columns.
TerminalSize SizeOf(const LibEdit& edit, EditLine* el) {
    TerminalSize size;
    int columns = 0, lines = 0;
    if (edit.get(el, EL_GETTC, "co", &columns, nullptr) == 0 && columns >= 20) size.columns = columns;
    if (edit.get(el, EL_GETTC, "li", &lines, nullptr) == 0 && lines >= 2) size.lines = lines;
    return size;
}

volatile std::sig_atomic_t interrupted = 0;

extern "C" void NoteInterrupt(int) {
    interrupted = 1;
}

// While a line is typed, Ctrl-C (SIGINT) is noted rather than ending the program, and ends the
// wait for the next key. A program that ignores SIGINT (started in the background) goes on
// ignoring it.
class InterruptCatcher {
public:
    InterruptCatcher() {
        interrupted = 0;
        struct sigaction action {};
        action.sa_handler = NoteInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;  // no SA_RESTART: the read of the next key returns
        sigaction(SIGINT, nullptr, &saved_);
        if (saved_.sa_handler != SIG_IGN) sigaction(SIGINT, &action, nullptr);
    }
    ~InterruptCatcher() { sigaction(SIGINT, &saved_, nullptr); }
    InterruptCatcher(const InterruptCatcher&) = delete;
    InterruptCatcher& operator=(const InterruptCatcher&) = delete;

    bool Caught() const { return interrupted != 0; }

private:
    struct sigaction saved_ {};
};

}  // namespace

TerminalEditor::TerminalEditor(std::FILE* in, std::FILE* out, Completer completer, std::optional<HistoryFile> file,
                               ErrorReport report)
    : edit_(LibEdit::Load()),
      el_(edit_.init("orvane-cli", in, out, stderr)),
      out_(out),
      completer_(std::move(completer)),
      file_(std::move(file)),
      report_(std::move(report)) {
    if (!el_) throw std::runtime_error("the terminal cannot be edited");
    try {
        if (file_)
            for (std::string& line : file_->Load()) history_.Add(std::move(line));
    } catch (const std::runtime_error& error) {
        DropHistoryFile(error);
    }
    edit_.set(el_, EL_CLIENTDATA, this);
    edit_.set(el_, EL_EDITOR, "emacs");
    edit_.set(el_, EL_SIGNAL, 1);  // window size changes, and the terminal put back on Ctrl-C
    edit_.set(el_, EL_PROMPT, Prompt);
    // The wide form: the narrow one copies the names and never frees them.
    edit_.wset(el_, EL_ADDFN, L"orvane-older", L"Older command line", StepOlder);
    edit_.wset(el_, EL_ADDFN, L"orvane-newer", L"Newer command line", StepNewer);
    edit_.wset(el_, EL_ADDFN, L"orvane-complete", L"Complete the word", CompleteWord);
    edit_.wset(el_, EL_ADDFN, L"orvane-csi", L"Key sent as ESC [ ...", ControlSequenceKey);
    edit_.wset(el_, EL_ADDFN, L"orvane-ss3", L"Key sent as ESC O ...", SingleShiftKey);
    edit_.set(el_, EL_BIND, "^P", "orvane-older", nullptr);
    edit_.set(el_, EL_BIND, "^N", "orvane-newer", nullptr);
    edit_.set(el_, EL_BIND, "^I", "orvane-complete", nullptr);
    // Every key sent as an escape sequence is read whole by our own reader, the arrows too: the
    // bindings libedit takes from the terminal's description name only some keys of some
    // terminals, and of a sequence it had no binding for it typed the rest ("~").
    edit_.set(el_, EL_BIND, "\\e[", "orvane-csi", nullptr);
    edit_.set(el_, EL_BIND, "\\eO", "orvane-ss3", nullptr);
}

TerminalEditor::~TerminalEditor() {
    edit_.end(el_);
}

TerminalEditor& TerminalEditor::Of(EditLine* el) {
    void* self = nullptr;
    LibEdit::Load().get(el, EL_CLIENTDATA, &self);
    return *static_cast<TerminalEditor*>(self);
}

LineSource::Result TerminalEditor::Next(std::string& line) {
    int count = 0;
    const char* text = nullptr;
    for (;;) {
        const InterruptCatcher interrupts;
        text = edit_.gets(el_, &count);
        if (!interrupts.Caught() || (text && count > 0)) break;
        AbandonLine();
    }
    if (!text || count <= 0) {
        std::fputc('\n', out_);  // Ctrl-D leaves the cursor after the prompt: the shell's starts below
        return Result::End;
    }
    line.assign(text, static_cast<std::size_t>(count));
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (line.size() > LineReader::MaxLineBytes) return Result::TooLong;
    if (!IsBlankLine(line)) Remember(line);  // a blank line is skipped, so it is no command to recall
    return Result::Line;
}

// Ctrl-C, as bash does it: "^C" after the line, which stays on the screen as typed but is not
// entered, and the next line starts empty below it.
void TerminalEditor::AbandonLine() {
    const LineInfo* line = edit_.line(el_);
    if (line->cursor < line->lastchar)  // the cursor goes to the line's end
        std::fwrite(line->cursor, 1, static_cast<std::size_t>(line->lastchar - line->cursor), out_);
    std::fputs("^C\n", out_);
    std::fflush(out_);
}

// The line joins the history, as the window records each line on Enter, and the file. A file
// that cannot be written is said once; the history then lasts as long as the program.
void TerminalEditor::Remember(const std::string& line) {
    history_.Add(line);
    if (!file_) return;
    try {
        file_->Append(line);
    } catch (const std::runtime_error& error) {
        DropHistoryFile(error);
    }
}

void TerminalEditor::DropHistoryFile(const std::runtime_error& error) {
    file_.reset();
    report_(std::string("the history is not kept: ") + error.what());
}

unsigned char TerminalEditor::StepOlder(EditLine* el, int) {
    return Of(el).Show(Of(el).history_.Older());
}

unsigned char TerminalEditor::StepNewer(EditLine* el, int) {
    return Of(el).Show(Of(el).history_.Newer());
}

// Puts `text` in place of the whole line; an empty text leaves the line as it is.
unsigned char TerminalEditor::Show(const std::string& text) {
    if (text.empty()) return CC_NORM;
    const LineInfoW* line = edit_.wline(el_);
    edit_.cursor(el_, static_cast<int>(line->lastchar - line->cursor));
    edit_.deletestr(el_, static_cast<int>(line->lastchar - line->buffer));
    edit_.insertstr(el_, text.c_str());
    return CC_REFRESH;
}

unsigned char TerminalEditor::ControlSequenceKey(EditLine* el, int) {
    return Of(el).Act(Of(el).ReadKey('['));
}

unsigned char TerminalEditor::SingleShiftKey(EditLine* el, int) {
    return Of(el).Act(Of(el).ReadKey('O'));
}

// The rest of an escape sequence, as the terminal sends it: no wait, no time-out.
TerminalKey TerminalEditor::ReadKey(char introducer) {
    return ReadEscapeSequence(introducer, [this] {
        wchar_t c = 0;
        return edit_.wgetc(el_, &c) == 1 ? static_cast<int>(c) : -1;
    });
}

unsigned char TerminalEditor::Act(const TerminalKey& key) {
    const LineInfoW* line = edit_.wline(el_);
    const wchar_t* target = line->cursor;
    switch (key.action) {
        case TerminalKey::None:
            return CC_NORM;
        case TerminalKey::Up:
            return Show(history_.Older());
        case TerminalKey::Down:
            return Show(history_.Newer());
        case TerminalKey::Enter:
            return CC_NEWLINE;
        case TerminalKey::Type: {
            const char typed[] = {key.character, '\0'};
            edit_.insertstr(el_, typed);
            return CC_REFRESH;
        }
        case TerminalKey::Delete:
            if (line->cursor == line->lastchar) return CC_NORM;
            edit_.cursor(el_, 1);
            edit_.deletestr(el_, 1);
            return CC_REFRESH;
        case TerminalKey::Left:
            target = line->cursor > line->buffer ? line->cursor - 1 : line->cursor;
            break;
        case TerminalKey::Right:
            target = line->cursor < line->lastchar ? line->cursor + 1 : line->cursor;
            break;
        case TerminalKey::Home:
            target = line->buffer;
            break;
        case TerminalKey::End:
            target = line->lastchar;
            break;
        case TerminalKey::WordLeft:
            while (target > line->buffer && target[-1] == L' ') --target;
            while (target > line->buffer && target[-1] != L' ') --target;
            break;
        case TerminalKey::WordRight:
            while (target < line->lastchar && *target == L' ') ++target;
            while (target < line->lastchar && *target != L' ') ++target;
            break;
    }
    edit_.cursor(el_, static_cast<int>(target - line->cursor));
    return CC_CURSOR;
}

unsigned char TerminalEditor::CompleteWord(EditLine* el, int) {
    TerminalEditor& self = Of(el);
    const LineInfo* line = self.edit_.line(el);
    const std::string beforeCursor(line->buffer, line->cursor);
    const Completer::Result result = self.completer_.Complete(beforeCursor);
    if (result.candidates.empty()) return CC_REFRESH_BEEP;
    const std::string typed = beforeCursor.substr(result.wordStart);
    // The line holds characters of the locale: a name that is none (é under LC_ALL=C) cannot
    // go in, and a shared start goes in up to its last whole character. What cannot go in is
    // listed instead.
    const bool single = result.candidates.size() == 1;
    const std::string replacement =
        single ? result.candidates.front() + " " : Completer::CommonStart(typed, result.candidates);
    const std::string_view whole = WholeCharacters(replacement);
    const bool fits = single ? whole.size() == replacement.size() : whole.size() >= typed.size();
    if (fits && whole != typed) return self.Replace(typed, std::string(whole));
    return self.List(result.candidates);
}

// Puts `replacement` in place of the word `typed` before the cursor; should the line not take
// it, the word stays as it was typed.
unsigned char TerminalEditor::Replace(const std::string& typed, const std::string& replacement) {
    if (replacement.starts_with(typed))
        return edit_.insertstr(el_, replacement.c_str() + typed.size()) == 0 ? CC_REFRESH : CC_REFRESH_BEEP;
    // The line holds the word as characters of the locale, not as bytes.
    const std::size_t characters = std::mbstowcs(nullptr, typed.c_str(), 0);
    edit_.deletestr(el_, static_cast<int>(characters == static_cast<std::size_t>(-1) ? typed.size() : characters));
    if (edit_.insertstr(el_, replacement.c_str()) == 0) return CC_REFRESH;
    edit_.insertstr(el_, typed.c_str());
    return CC_REFRESH_BEEP;
}

// Lists the candidates in columns below the line, then redraws it. A list longer than the screen
// is shown only when the user says so, as bash asks.
unsigned char TerminalEditor::List(const std::vector<std::string>& candidates) {
    // Names are written as they show in the line: a control character in one would work on
    // the terminal (ESC [2J clears the screen).
    std::vector<VisibleText> shown;
    std::size_t width = 0;
    for (const std::string& candidate : candidates) {
        shown.push_back(Visible(candidate));
        width = std::max(width, shown.back().columns + 2);
    }
    const TerminalSize size = SizeOf(edit_, el_);
    const std::size_t perRow = std::max<std::size_t>(1, size.columns / width);
    const std::size_t rows = (candidates.size() + perRow - 1) / perRow;
    std::fputc('\n', out_);
    if (rows + 1 > size.lines && !AskToShow(candidates.size())) return CC_REDISPLAY;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        std::fputs(shown[i].text.c_str(), out_);
        const bool rowEnds = (i + 1) % perRow == 0 || i + 1 == shown.size();
        if (rowEnds)
            std::fputc('\n', out_);
        else
            std::fprintf(out_, "%*s", static_cast<int>(width - shown[i].columns), "");
    }
    std::fflush(out_);
    return CC_REDISPLAY;
}

// "Display all N possibilities? (y or n)": y or a space says yes; n, Delete, Ctrl-C, Ctrl-G or
// the end of input says no; any other key asks again, by a beep.
bool TerminalEditor::AskToShow(std::size_t count) {
    std::fprintf(out_, "Display all %zu possibilities? (y or n)", count);
    std::fflush(out_);
    for (;;) {
        wchar_t key = 0;
        if (edit_.wgetc(el_, &key) != 1) key = L'n';
        if (key == L'y' || key == L'Y' || key == L' ') {
            std::fputc('\n', out_);
            return true;
        }
        if (key == L'n' || key == L'N' || key == 0x7f || key == 0x03 || key == 0x07) {
            std::fputc('\n', out_);
            std::fflush(out_);
            return false;
        }
        std::fputc('\a', out_);
        std::fflush(out_);
    }
}

}  // namespace orvane
