#include "cli/terminal_editor.h"

#include <histedit.h>

#include <algorithm>
#include <stdexcept>

namespace orvane {
namespace {

char* Prompt(EditLine*) {
    static char prompt[] = "> ";
    return prompt;
}

// The width of the terminal, for listing the candidates of a completion in columns.
int TerminalColumns(EditLine* el) {
    int columns = 0;
    if (el_get(el, EL_GETTC, "co", &columns, nullptr) != 0 || columns < 20) return 80;
    return columns;
}

}  // namespace

TerminalEditor::TerminalEditor(std::FILE* in, std::FILE* out, Completer completer, std::optional<HistoryFile> file,
                               ErrorReport report)
    : el_(el_init("orvane-cli", in, out, stderr)),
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
    el_set(el_, EL_CLIENTDATA, this);
    el_set(el_, EL_EDITOR, "emacs");
    el_set(el_, EL_SIGNAL, 1);  // window size changes, and the terminal put back on Ctrl-C
    el_set(el_, EL_PROMPT, Prompt);
    // The wide form: the narrow one copies the names and never frees them.
    el_wset(el_, EL_ADDFN, L"orvane-older", L"Older command line", StepOlder);
    el_wset(el_, EL_ADDFN, L"orvane-newer", L"Newer command line", StepNewer);
    el_wset(el_, EL_ADDFN, L"orvane-complete", L"Complete the word", CompleteWord);
    for (const char* key : {"\\e[A", "\\eOA", "^P"}) el_set(el_, EL_BIND, key, "orvane-older", nullptr);
    for (const char* key : {"\\e[B", "\\eOB", "^N"}) el_set(el_, EL_BIND, key, "orvane-newer", nullptr);
    el_set(el_, EL_BIND, "^I", "orvane-complete", nullptr);
}

TerminalEditor::~TerminalEditor() {
    el_end(el_);
}

TerminalEditor& TerminalEditor::Of(EditLine* el) {
    void* self = nullptr;
    el_get(el, EL_CLIENTDATA, &self);
    return *static_cast<TerminalEditor*>(self);
}

LineSource::Result TerminalEditor::Next(std::string& line) {
    int count = 0;
    const char* text = el_gets(el_, &count);
    if (!text || count <= 0) {
        std::fputc('\n', out_);  // Ctrl-D leaves the cursor after the prompt: the shell's starts below
        return Result::End;
    }
    line.assign(text, static_cast<std::size_t>(count));
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (line.size() > LineReader::MaxLineBytes) return Result::TooLong;
    Remember(line);
    return Result::Line;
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
    const LineInfoW* line = el_wline(el_);
    el_cursor(el_, static_cast<int>(line->lastchar - line->cursor));
    el_deletestr(el_, static_cast<int>(line->lastchar - line->buffer));
    el_insertstr(el_, text.c_str());
    return CC_REFRESH;
}

unsigned char TerminalEditor::CompleteWord(EditLine* el, int) {
    TerminalEditor& self = Of(el);
    const LineInfo* line = el_line(el);
    const std::string beforeCursor(line->buffer, line->cursor);
    const Completer::Result result = self.completer_.Complete(beforeCursor);
    if (result.candidates.empty()) return CC_REFRESH_BEEP;
    const std::size_t typed = beforeCursor.size() - result.wordStart;
    if (result.candidates.size() == 1) {
        el_insertstr(el, (result.candidates.front().substr(typed) + " ").c_str());
        return CC_REFRESH;
    }
    const std::string common = Completer::CommonPrefix(result.candidates);
    if (common.size() > typed) {
        el_insertstr(el, common.substr(typed).c_str());
        return CC_REFRESH;
    }
    // Nothing more in common: list the candidates in columns below the line, then redraw it.
    std::size_t width = 0;
    for (const std::string& candidate : result.candidates) width = std::max(width, candidate.size() + 2);
    const std::size_t perRow = std::max<std::size_t>(1, static_cast<std::size_t>(TerminalColumns(el)) / width);
    std::fputc('\n', self.out_);
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        const bool rowEnds = (i + 1) % perRow == 0 || i + 1 == result.candidates.size();
        const char* candidate = result.candidates[i].c_str();
        if (rowEnds)
            std::fprintf(self.out_, "%s\n", candidate);
        else
            std::fprintf(self.out_, "%-*s", static_cast<int>(width), candidate);
    }
    std::fflush(self.out_);
    return CC_REDISPLAY;
}

}  // namespace orvane
