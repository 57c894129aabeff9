/*
 * AppendLine is the path for transcript lines: it writes each to the output stream at once, then
 * keeps a copy ending in CR LF for a later save. Conversions pass through it too, and so do
 * refusals unless the view is terse. ClearTranscript and SaveTranscript work on the kept copy
 * alone, never on what the stream has received. These methods share a flag that tells whether the
 * copy is complete; after a loss, only a clear sets it again.
 */
#include "cli/terminal_view.h"

#include <cerrno>
#include <new>
#include <system_error>

#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/transcript_file.h"

namespace orvane {

namespace {

constexpr const char* CommandHelp =
    "Orvane command language\n"
    "  VALUE UNIT1 [to] UNIT2   convert VALUE from UNIT1 to UNIT2 (\"si\": the base unit)\n"
    "  VALUE UNIT1              convert VALUE from UNIT1 to the base unit of its category\n"
    "  VALUE                    convert with the held pair (hold mode)\n"
    "  hold [UNIT1 [to] UNIT2]  hold a pair, or switch hold mode on and off\n"
    "  unit [CATEGORY]          list the categories, or the units of one category\n"
    "  find TEXT                list the units whose name (or category) contains TEXT,\n"
    "                           in any case: find gal\n"
    "  save [NAME]              save the transcript to NAME (.txt is added)\n"
    "  clear                    forget the transcript kept for save\n"
    "  close                    nothing (the window minimises)\n"
    "  help                     this text\n"
    "  exit                     end\n";

}  // namespace

TerminalView::TerminalView(std::FILE* out, std::FILE* err, bool terse) : out_(out), err_(err), terse_(terse) {}

void TerminalView::AppendLine(const std::string& text) {
    // Tested before the terse rule, so an empty line is still written while lines go to the error
    // stream. Nothing sent this way is kept for a save.
    if (toErrors_) return WriteError(text);
    if (terse_ && text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fputc('\n', out_);
    try {
        // The stream already has the line here, so running out of memory costs only the kept copy.
        transcript_.Append(text);
        transcript_.Append("\r\n");
    } catch (const std::bad_alloc&) {
        transcriptWhole_ = false;  // a save would lose the line without a word
        throw;
    }
}

void TerminalView::AppendConversion(const std::string& line, std::string_view result) {
    AppendLine(terse_ ? std::string(result) : line);
}

void TerminalView::AppendRefusal(const std::string& text) {
    if (terse_) return WriteError(text);
    AppendLine(text);
}

// After the transcript so far, so that both stay in order where they go to one terminal.
void TerminalView::WriteError(const std::string& text) {
    std::fflush(out_);
    std::fwrite(text.data(), 1, text.size(), err_);
    std::fputc('\n', err_);
}

void TerminalView::ClearTranscript() {
    transcript_.Clear();
    // An empty copy lacks nothing, so saves are possible again after a loss.
    transcriptWhole_ = true;
}

void TerminalView::SaveTranscript(const std::string& proposedName) {
    // An empty name means the name of the last save that succeeded: after a save to a.txt, it
    // writes a.txt again.
    std::string name = proposedName.empty() ? lastSaveName_ : proposedName;
    if (name.empty()) throw SaveError("no file name");
    // Refused before the file is touched, so a transcript with a gap never replaces an earlier
    // save.
    if (!transcriptWhole_) throw SaveError(text::CannotCreateFile(name, std::generic_category().message(ENOMEM)));
    WriteTranscriptFile(name, transcript_.size(), [this](FileOutput& output) {
        transcript_.ForEachBlock([&output](std::string_view block) { output.Put(block); });
    });
    // Reached only when the writing did not throw, so a failed save leaves the earlier name in
    // place.
    lastSaveName_ = name;
    // Appended after the writing: the file just saved does not hold this line.
    AppendLine(std::string(text::SaveCompleted));
    AppendLine("");
}

void TerminalView::OpenHelp() {
    std::fflush(out_);  // so that the help stands after the answers before it when both streams are one
    std::fputs(CommandHelp, err_);
}

}  // namespace orvane
