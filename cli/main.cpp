// orvane-cli: the Orvane engine on a terminal. Standard input gives the command lines, standard
// output is the transcript, errors go to standard error as "Orvane: message.".

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/binary_streams.h"
#include "cli/line_sources.h"
#include "cli/line_text.h"
#ifdef ORVANE_LINE_EDITING
#include <unistd.h>

#include "cli/terminal_editor.h"
#endif
#include "cli/terminal_view.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "files/data_folders.h"
#include "files/file_size_signal_block.h"

namespace {

constexpr const char* Program = "orvane-cli";
constexpr const char* Usage = "usage: orvane-cli [-q] [-t] [-u FILE] [-e LINE]...\n";
constexpr const char* HelpText =
    "usage: orvane-cli [-q] [-t] [-u FILE] [-e LINE]...\n"
    "Converts units as the Orvane window does: each line of standard input is executed as a\n"
    "command line, and the transcript is written to standard output. Blank lines are skipped;\n"
    "a tab counts as a space.\n"
    "  -q             leave out the start-up banner\n"
    "  -t             terse, for scripts: a conversion prints its number alone\n"
    "                 (orvane-cli -t -e \"1 mi km\" prints 1.6093); no banner and no empty\n"
    "                 lines; refusals (\"unit1 [x] is unknown.\") go to standard error\n"
    "  -e LINE        execute LINE as if typed, instead of reading standard input; may be\n"
    "                 given more than once: orvane-cli -q -e \"10 km to m\"\n"
    "  -u FILE        read the unit table from FILE; without -u: unit.dat in the current\n"
    "                 folder, else the user's table (~/.local/share/orvane/unit.dat), else\n"
    "                 the installed one\n"
    "  -h, --help     show this help\n"
    "  -V, --version  show the version\n"
    "Exit status: 0 when every command gave its answer; 1 when a command was refused or ended in\n"
    "an error, or no unit table could be opened; 2 for a usage error.\n";

struct Options {
    bool quiet = false;
    bool terse = false;
    std::optional<std::string> unitFile;  // none: the default table
    std::vector<std::string> lines;       // -e: run these instead of standard input
    std::string error;                    // what is wrong with the options
};

enum class ParseResult { Run, ShowHelp, ShowVersion, Error };

ParseResult ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "-q") {
            options.quiet = true;
        } else if (arg == "-t") {
            options.terse = true;
        } else if (arg == "-u" || arg == "-e") {
            if (i + 1 == argc) {
                options.error = orvane::text::MissingArgument(arg);
                return ParseResult::Error;
            }
            if (arg == "-u")
                options.unitFile = argv[++i];
            else
                options.lines.emplace_back(argv[++i]);
        } else if (arg == "-h" || arg == "--help") {
            return ParseResult::ShowHelp;
        } else if (arg == "-V" || arg == "--version") {
            return ParseResult::ShowVersion;
        } else {
            options.error = orvane::text::UnknownOption(arg);
            return ParseResult::Error;
        }
    }
    return ParseResult::Run;
}

constexpr const char* TooLong = "the command line is too long";
constexpr const char* NoLineFeed = "no line feed in 1 GiB of input, the rest is not read";
constexpr const char* NoMemoryForCommand = "there is not enough memory for this command";
constexpr const char* NoMemory = "there is not enough memory to go on";

// One error line on standard error, after everything the transcript has so far.
void ReportError(const char* message) {
    std::fflush(stdout);
    std::fprintf(stderr, "Orvane: %s.\n", message);
}

using ErrorReport = std::function<void(const std::string& message)>;

// Takes from the environment only the parts of the locale that the program uses, each of which
// costs start-up time: the decimal separator, and the system's error texts (a file that cannot
// be saved) in the user's language and characters.
void SetLocaleFromEnvironment() {
    std::setlocale(LC_NUMERIC, "");
    std::setlocale(LC_CTYPE, "");
#ifdef LC_MESSAGES
    std::setlocale(LC_MESSAGES, "");
#endif
}

#ifdef ORVANE_LINE_EDITING
// Where line editing shows the line being typed: the terminal the transcript goes to, else the
// one errors go to, so that the transcript stays free of prompts; none when neither is one.
std::FILE* EditingOutput() {
    if (::isatty(fileno(stdout))) return stdout;
    if (::isatty(fileno(stderr))) return stderr;
    return nullptr;
}

// The history kept between runs, in the user's Orvane folder; none without a home folder, or
// where the folder cannot be made (said through `report`).
std::optional<orvane::HistoryFile> UserHistory(const ErrorReport& report) {
    const std::filesystem::path folder = orvane::UserDataFolder();
    if (folder.empty()) return std::nullopt;
    try {
        orvane::MakePrivateFolder(folder);
    } catch (const std::runtime_error& error) {
        report(std::string("the history is not kept: ") + error.what());
        return std::nullopt;
    }
    return orvane::HistoryFile(folder / "history");
}
#endif

// The command lines: those given with -e; or, typed on a terminal, edited there; or standard
// input as a stream, byte for byte. A terminal that cannot be edited is said through `report`
// and read as a stream.
std::unique_ptr<orvane::LineSource> CommandLines(Options& options, const orvane::Engine& engine,
                                                 const ErrorReport& report) {
    if (!options.lines.empty()) return std::make_unique<orvane::GivenLines>(std::move(options.lines));
#ifdef ORVANE_LINE_EDITING
    if (std::FILE* shown = ::isatty(fileno(stdin)) ? EditingOutput() : nullptr) {
        try {
            return std::make_unique<orvane::TerminalEditor>(stdin, shown, orvane::Completer(engine.Table()),
                                                            UserHistory(report), report);
        } catch (const std::runtime_error& error) {
            report(std::string("line editing is not available: ") + error.what());
        }
    }
#else
    (void)engine;
    (void)report;
#endif
    return std::make_unique<orvane::StreamLines>(stdin);
}

// The decimal separator of the C library's locale, as set from the environment.
std::string LocaleDecimalSeparator() {
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? point : ".";
}

}  // namespace

namespace {

int Run(int argc, char** argv) {
    orvane::IgnoreFileSizeSignal();
    orvane::UseBinaryStandardStreams();
    Options options;
    switch (ParseOptions(argc, argv, options)) {
        case ParseResult::ShowHelp:
            std::fputs(HelpText, stdout);
            return 0;
        case ParseResult::ShowVersion:
            std::fputs(orvane::text::ProgramVersion(Program).c_str(), stdout);
            return 0;
        case ParseResult::Error:
            std::fprintf(stderr, "%s: %s\n%s", Program, options.error.c_str(), Usage);
            return 2;
        case ParseResult::Run:
            break;
    }
    SetLocaleFromEnvironment();

    orvane::TerminalView view(stdout, stderr, options.terse);
    orvane::Engine engine(view, LocaleDecimalSeparator());
    view.SendLinesToErrors(options.terse);
    engine.OpenUnitTable(options.unitFile ? *options.unitFile : orvane::DefaultUnitTable());
    view.SendLinesToErrors(false);
    if (options.unitFile && !engine.UnitFileLoaded()) {
        const std::string reason = "cannot open " + *options.unitFile + ": " + engine.UnitFileError().message();
        ReportError(reason.c_str());
    }
    if (!options.quiet && !options.terse) engine.PrintBanner();

    // A script can tell from the status alone whether every answer is there.
    bool anyFailed = !engine.UnitFileLoaded();
    const ErrorReport report = [&anyFailed](const std::string& message) {
        ReportError(message.c_str());
        anyFailed = true;
    };
    std::unique_ptr<orvane::LineSource> input = CommandLines(options, engine, report);
    std::string line;
    while (!view.terminated()) {
        // Answers wait in the buffer while more lines are at hand, and go out before any wait.
        if (!input->LineWaiting()) std::fflush(stdout);
        auto result = input->Next(line);
        if (result == orvane::LineReader::Result::End) break;
        if (result != orvane::LineReader::Result::Line) {
            ReportError(TooLong);
            if (result == orvane::LineReader::Result::NoLineFeed) ReportError(NoLineFeed);
            anyFailed = true;
            continue;
        }
        if (orvane::IsBlankLine(line)) continue;
        orvane::TabsToSpaces(line);
        try {
            if (engine.ExecuteCommand(line) == orvane::CommandOutcome::Refused) anyFailed = true;
        } catch (const orvane::EngineError& error) {
            ReportError(error.what());
            anyFailed = true;
        } catch (const std::bad_alloc&) {
            // What the command printed stays; the next line may need less.
            ReportError(NoMemoryForCommand);
            anyFailed = true;
        }
    }
    input.reset();  // leaves what standard input holds after "exit" to whoever reads it next
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("Orvane: the transcript could not be written to standard output.\n", stderr);
        return 1;
    }
    return anyFailed ? 1 : 0;
}

}  // namespace

// Memory that runs out outside a command (a table larger than memory, the line editor) ends the
// program with an error line, never with an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        ReportError(NoMemory);
        return 1;
    }
}
