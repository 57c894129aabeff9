#pragma once

// The help document, Orvane.hlp: Markdown in UTF-8, looked for where the Linux window looks
// (the working folder, the program's own folder, the installed data folder), and its contents:
// the headings, each with where it begins in the text as shown.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane::win32 {

std::vector<std::filesystem::path> HelpSearchFolders();

// The first regular file called `name` in `folders`, or nothing.
std::optional<std::filesystem::path> FindHelpFile(const std::wstring& name,
                                                  const std::vector<std::filesystem::path>& folders);

// What the error box says when no folder holds the help file.
std::wstring HelpFileNotFound(const std::wstring& name, const std::vector<std::filesystem::path>& folders);

// The document as the help window shows it (ShownDocument). Throws
// std::runtime_error naming the file when it cannot be read.
std::wstring ReadHelpDocument(const std::filesystem::path& path);
// Markdown text as the help window shows it: a paragraph's lines joined into one, for the window
// to wrap at its width; every other line kept. CR LF line breaks.
std::wstring ShownDocument(const std::wstring& markdown);

struct HelpTopic {
    std::wstring title;    // the heading without its "#" marks
    std::size_t position;  // where its line begins in the document
};
// The document's headings in order: lines that begin with "#".
std::vector<HelpTopic> HelpTopics(const std::wstring& document);

}  // namespace orvane::win32
