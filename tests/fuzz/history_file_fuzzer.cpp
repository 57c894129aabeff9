// Reads arbitrary bytes as orvane-cli's history file and adds a line to it, checking what must
// hold whatever the file holds:
//
// - the entries read are the file's lines, split at line feeds by the plain loop below (the
//   judge), less those longer than HistoryFile::MaxEntryBytes, newest MaxEntries at most;
//   where the file is longer than MaxFileBytes, only lines wholly within its last MaxFileBytes
//   count;
// - after a line is added, it is the newest entry, the entries before it are kept as far as
//   the limits allow, and the file is no larger than its limit and one line.
//
// The input's first line is the line to add; the rest is the history file. Inputs longer than
// the file limit are made from the input repeated, so that the cut is reached too.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/history_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;
using orvane::HistoryFile;

// The judge: every line of `text`, the last one counted even without a line feed.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> Expected(const std::string& file) {
    std::string_view text = file;
    if (text.size() > HistoryFile::MaxFileBytes) {
        text.remove_prefix(text.size() - HistoryFile::MaxFileBytes);
        const std::size_t firstEnd = text.find('\n');
        text.remove_prefix(firstEnd == std::string_view::npos ? text.size() : firstEnd + 1);
    }
    std::vector<std::string> kept;
    for (std::string& line : Lines(text))
        if (line.size() <= HistoryFile::MaxEntryBytes) kept.push_back(std::move(line));
    if (kept.size() > HistoryFile::MaxEntries) kept.erase(kept.begin(), kept.end() - HistoryFile::MaxEntries);
    return kept;
}

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("orvane-history-fuzz-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t firstEnd = input.find('\n');
    const std::string added(input.substr(0, std::min(firstEnd, input.size())));
    std::string file(firstEnd == std::string_view::npos ? std::string_view() : input.substr(firstEnd + 1));
    // A long input's own bytes, repeated past the limit, reach the cut at its start.
    if (file.size() > 64 && file[0] == '*')
        while (file.size() <= HistoryFile::MaxFileBytes + 64) file += file;

    const fs::path path = Folder() / "history";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << file;
    const HistoryFile history(path);

    const std::vector<std::string> expected = Expected(file);
    ORVANE_FUZZ_CHECK(history.Load() == expected, "the entries read differ from the judge's");

    history.Append(added);
    const std::vector<std::string> after = history.Load();
    if (added.size() <= HistoryFile::MaxEntryBytes) {
        ORVANE_FUZZ_CHECK(!after.empty() && after.back() == added, "the line added is not the newest entry");
        // The entries before it, as far as the limits keep them, a last line without its line
        // feed included.
        if (file.size() + added.size() + 2 <= HistoryFile::MaxFileBytes) {
            std::vector<std::string> kept = expected;
            kept.push_back(added);
            if (kept.size() > HistoryFile::MaxEntries) kept.erase(kept.begin());
            ORVANE_FUZZ_CHECK(after == kept, "entries were lost by adding a line");
        }
    } else {
        ORVANE_FUZZ_CHECK(after == expected, "a line too long to keep changed the file");
    }
    ORVANE_FUZZ_CHECK(
        fs::file_size(path) <= std::max<std::uintmax_t>(file.size(), HistoryFile::MaxFileBytes) + added.size() + 1,
        "the file grew beyond its limit");
    return 0;
}
