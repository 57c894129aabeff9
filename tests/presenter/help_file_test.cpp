// Where the help file is found and how much of it is read: a help file is anyone's to write.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"
#include "window/help_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace orvane {
namespace {

namespace fs = std::filesystem;

struct FindRow {
    std::string name;
    std::vector<std::string> files;  // folder/kind for each thing called Orvane.hlp
    std::string expected;            // the folder whose file is found, empty for none
};

class FindHelpFileTest : public testing_support::TempFolderTest, public testing::WithParamInterface<FindRow> {};

TEST_P(FindHelpFileTest, FindsTheFirstRegularFile) {
    std::vector<fs::path> folders;
    // Created and searched in this order, so a row's expected folder is the first of work, program
    // and data that holds a usable file.
    for (const char* name : {"work", "program", "data"}) {
        fs::create_directories(folder / name);
        folders.push_back(folder / name);
    }
    // The target of the links lies outside the searched folders, so it can be found only through a
    // link.
    Write("elsewhere.md", "# Help\n");
    for (const std::string& entry : GetParam().files) {
        // Splits at the first slash: "program/fifo" gives where "program" and kind "fifo".
        const std::string where = entry.substr(0, entry.find('/')), kind = entry.substr(entry.find('/') + 1);
        const fs::path path = folder / where / "Orvane.hlp";
        if (kind == "file") std::ofstream(path, std::ios::binary) << "# Help\n";
        if (kind == "folder") fs::create_directory(path);
#ifndef _WIN32
        if (kind == "fifo") {
            // Opening a FIFO for reading waits for a writer, so a search that accepted it could
            // leave the read at the end of this test hanging.
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        }
        if (kind == "link") fs::create_symlink(folder / "elsewhere.md", path);
        if (kind == "dangling") fs::create_symlink(folder / "missing.md", path);
#endif
    }
    const std::optional<fs::path> found = FindHelpFile("Orvane.hlp", folders);
    if (GetParam().expected.empty()) {
        EXPECT_FALSE(found);
        EXPECT_EQ(
            HelpFileNotFound("Orvane.hlp", folders).find("The help file Orvane.hlp is in none of these folders:\n"),
            0u);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->parent_path().filename(), GetParam().expected);
    // Reading through the found path also follows the link in a_link_to_a_file, whose target holds
    // the same text as a plain file.
    EXPECT_EQ(ReadHelpFile(*found), "# Help\n");
}

const std::vector<FindRow> FindRows{
    {"working_folder", {"work/file", "program/file", "data/file"}, "work"},
    {"beside_the_program", {"program/file", "data/file"}, "program"},
    {"installed_data_folder", {"data/file"}, "data"},
    {"none", {}, ""},
    {"a_folder_of_that_name", {"work/folder", "data/file"}, "data"},
#ifndef _WIN32
    {"a_fifo_of_that_name", {"work/fifo", "program/file"}, "program"},
    {"a_link_to_a_file", {"work/link"}, "work"},
    {"a_dangling_link", {"work/dangling", "data/file"}, "data"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Folders, FindHelpFileTest, testing::ValuesIn(FindRows), testing_support::CaseName());

struct SizeRow {
    std::string name;
    std::uintmax_t size;
    bool shown;
};

class HelpFileSizeTest : public testing_support::TempFolderTest, public testing::WithParamInterface<SizeRow> {};

// A file larger than the limit is refused with a message that says why, before it is read.
TEST_P(HelpFileSizeTest, IsLimited) {
    const fs::path path = Write("Orvane.hlp", "");
    // Grows the empty file without writing its bytes here, which is what lets a row ask for a size
    // of 100 GB.
    fs::resize_file(path, GetParam().size);
    try {
        EXPECT_EQ(ReadHelpFile(path).size(), GetParam().size);
        // Reached only when ReadHelpFile returned; a row that should be refused fails here.
        EXPECT_TRUE(GetParam().shown);
    } catch (const std::runtime_error& error) {
        EXPECT_FALSE(GetParam().shown) << error.what();
        // make_preferred changes the path in place, so it works on a copy; on Windows it turns
        // slashes into backslashes, as the message is expected to show them.
        EXPECT_EQ(std::string(error.what()), "The help file " + fs::path(path).make_preferred().string() +
                                                 " is larger than the 1 MB that the help window shows.");
    }
}

// The shift in the last row is done in std::uintmax_t because 100 << 30 is 107374182400, too large
// for a 32-bit int.
const std::vector<SizeRow> SizeRows{
    {"at_the_limit", HelpFileMaxBytes, true},
    {"one_byte_more", HelpFileMaxBytes + 1, false},
#ifndef _WIN32
    {"sparse_100_gb", std::uintmax_t{100} << 30, false},  // Wine's files hold no holes
#endif
};

INSTANTIATE_TEST_SUITE_P(Sizes, HelpFileSizeTest, testing::ValuesIn(SizeRows), testing_support::CaseName());

}  // namespace
}  // namespace orvane
