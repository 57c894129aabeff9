/*
 * Finds the help document in a list of folders, reads it, reflows its Markdown for display and
 * lists its headings. ReadHelpDocument passes the file's text through ShownDocument, and
 * HelpTopics works on that result: it splits lines at CR LF only, and its positions are offsets
 * into the reflowed text, not into the file.
 */
#include "win32/help_file.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include "files/data_folders.h"
#include "files/regular_file_reader.h"
#include "win32/wide_text.h"

namespace fs = std::filesystem;

namespace orvane::win32 {

std::vector<fs::path> HelpSearchFolders() {
    std::vector<fs::path> folders;
    std::error_code error;
    // The order is the search order, so a file in the working folder wins. A current folder that
    // cannot be read comes back as an empty path and is skipped, as is a folder already listed.
    for (fs::path folder : {fs::current_path(error), InstalledDataFolder()}) {
        if (folder.empty() || std::find(folders.begin(), folders.end(), folder) != folders.end()) continue;
        folders.push_back(folder);
    }
    return folders;
}

std::optional<fs::path> FindHelpFile(const std::wstring& name, const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        // With an error code, a folder that is missing or cannot be read counts as no match
        // instead of throwing and ending the search.
        std::error_code error;
        if (fs::is_regular_file(folder / name, error)) return folder / name;
    }
    return std::nullopt;
}

std::wstring HelpFileNotFound(const std::wstring& name, const std::vector<fs::path>& folders) {
    std::wstring message = L"The help file " + name + L" is in none of these folders:";
    for (const fs::path& folder : folders) message += L"\n" + folder.wstring();
    return message;
}

std::wstring ReadHelpDocument(const fs::path& path) {
    // The help file may be anyone's: no more is read than a help document needs.
    constexpr std::uint64_t MaxHelpBytes = 1 << 20;
    std::error_code error;
    std::optional<std::string> bytes = ReadRegularFile(path.string(), MaxHelpBytes, error);
    if (!bytes) throw std::runtime_error("Cannot read the help file " + path.string() + ": " + error.message());
    return ShownDocument(WideFromUtf8(*bytes));
}

// The document's lines as the edit control shows them: the lines of a paragraph joined, so that
// the control wraps them at its own width; headings, list items, table rows, indented examples
// and empty lines keep their own lines. Line breaks become CR LF.
std::wstring ShownDocument(const std::wstring& markdown) {
    const auto standsAlone = [](const std::wstring& line) {
        return line.empty() || line.starts_with(L"#") || line.starts_with(L"- ") || line.starts_with(L"|") ||
               line.starts_with(L"    ") || line.starts_with(L"```");
    };
    std::wstring document, previous;
    std::size_t start = 0;
    // The `<=` gives text that ends in a line break one more pass with an empty line, which keeps
    // that final break.
    while (start <= markdown.size()) {
        std::size_t end = markdown.find(L'\n', start);
        if (end == std::wstring::npos) end = markdown.size();
        std::wstring line = markdown.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        // Joins this line to the one before. A line that stands alone needs a break on both sides,
        // so both are asked: "a", "b", "", "c" become "a b", an empty line and "c". Testing
        // `start` rather than `document` keeps the break after an empty first line.
        if (start > 0) document += standsAlone(previous) || standsAlone(line) ? L"\r\n" : L" ";
        document += line;
        previous = line;
        start = end + 1;
    }
    return document;
}

std::vector<HelpTopic> HelpTopics(const std::wstring& document) {
    std::vector<HelpTopic> topics;
    for (std::size_t start = 0; start < document.size();) {
        std::size_t end = document.find(L"\r\n", start);
        if (end == std::wstring::npos) end = document.size();
        if (document[start] == L'#') {
            const std::size_t title = document.find_first_not_of(L"# ", start);
            // In a line of marks and spaces alone, the search for the title runs on to the line
            // break or past it, and the heading is left empty.
            const std::wstring heading = title < end ? document.substr(title, end - title) : L"";
            const std::size_t level = document.find_first_not_of(L'#', start) - start;
            // Two spaces for each level below the first show the nesting: "### Units" is listed
            // with four spaces before "Units".
            topics.push_back({std::wstring(2 * (level - 1), L' ') + heading, start});
        }
        start = end + 2;
    }
    return topics;
}

}  // namespace orvane::win32
