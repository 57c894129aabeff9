// What a save does with the names and folders users give, on every platform (under Wine too):
// names in any script, paths longer than Windows' old limit of 260 characters, and what it
// leaves in the folder, after a failure and after saves that were killed.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "files/regular_file_reader.h"
#include "files/user_file_writer.h"
#include "tests/support/temp_folder.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// The program's bytes for a path: UTF-8.
std::string Bytes(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

fs::path FromBytes(const std::string& bytes) {
    return fs::path(std::u8string(bytes.begin(), bytes.end()));
}

std::error_code Save(const std::string& path, const std::string& bytes) {
    return WriteUserFile(path, bytes.size(), [&bytes](FileOutput& output) { output.Put(bytes); });
}

std::string ReadBack(const std::string& path) {
    std::error_code error;
    const std::optional<std::string> bytes = ReadRegularFile(path, 1 << 20, error);
    EXPECT_FALSE(error) << path << ": " << error.message();
    return bytes.value_or("");
}

#ifdef _WIN32
// The test's own calls on paths longer than 260 characters: Windows takes them only in their
// \\?\ form, which MinGW's std::filesystem does not take.
std::wstring Prefixed(const fs::path& path) {
    return L"\\\\?\\" + fs::absolute(path).make_preferred().wstring();
}

void MakeFolders(const fs::path& path) {
    fs::path made;
    for (const fs::path& part : fs::absolute(path)) {
        made /= part;
        CreateDirectoryW(Prefixed(made).c_str(), nullptr);
    }
}

std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((Prefixed(folder) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return entries;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") entries.push_back(fs::path(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return entries;
}

void RemoveTree(const fs::path& path) {
    for (const fs::path& entry : Entries(path)) {
        RemoveTree(path / entry);
        DeleteFileW(Prefixed(path / entry).c_str());
    }
    RemoveDirectoryW(Prefixed(path).c_str());
}
#else
void MakeFolders(const fs::path& path) {
    fs::create_directories(path);
}

std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path().filename());
    return entries;
}

void RemoveTree(const fs::path& path) {
    fs::remove_all(path);
}
#endif

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::path& entry : Entries(folder)) names.push_back(Bytes(entry));
    std::sort(names.begin(), names.end());
    return names;
}

class FileNamesTest : public testing_support::TempFolderTest {
protected:
    void TearDown() override { RemoveTree(folder); }
};

TEST_F(FileNamesTest, NamesInAnyScriptAreSavedAsTheyAre) {
    const std::vector<std::string> names{"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xC3\xBC\x6E\xC3\xAF\xE2\x82\xAC.txt",
                                         "\xC3\xBC\x6E\xC3\xAF\xE2\x82\xAC\xF0\x9F\x98\x80.txt"};  // 日本語ünï€, ünï€😀
    for (const std::string& name : names) {
        const std::string path = Bytes(folder) + "/" + name;
        for (const char* text : {"first", "second"}) {  // made, then replaced
            ASSERT_FALSE(Save(path, text)) << name;
            EXPECT_EQ(ReadBack(path), text);
        }
        EXPECT_TRUE(fs::exists(folder / FromBytes(name))) << "other programs find it by the same name";
    }
    EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{names[1], names[0]}));
}

// 335 characters and more: the attack on Orvane.exe's Save As, which failed and left its
// temporary file.
TEST_F(FileNamesTest, PathsLongerThan260CharactersAreSaved) {
    fs::path deep = folder;
    for (char letter : {'a', 'b', 'c', 'd'}) deep /= std::string(60, letter);
    MakeFolders(deep);
    const std::string name = std::string(60, 'n') + ".txt";
    const std::string path = Bytes(deep) + "/" + name;
    ASSERT_GT(path.size(), 335u);
    for (const char* text : {"first", "second"}) {
        ASSERT_FALSE(Save(path, text)) << path.size() << " characters";
        EXPECT_EQ(ReadBack(path), text);
    }
    EXPECT_EQ(NamesIn(deep), std::vector<std::string>{name});
}

// A save that fails while it writes (its content cannot be had) leaves the old file as it was
// and no temporary file, also where the path is long.
TEST_F(FileNamesTest, AFailedSaveLeavesNothingBehind) {
    fs::path deep = folder / std::string(120, 'f') / std::string(120, 'g');
    MakeFolders(deep);
    const std::string path = Bytes(deep) + "/t.txt";
    ASSERT_FALSE(Save(path, "old"));
    EXPECT_THROW(WriteUserFile(path, 10,
                               [](FileOutput& output) {
                                   output.Put(std::string(100000, 'x'));
                                   throw std::system_error(std::make_error_code(std::errc::io_error));
                               }),
                 std::system_error);
    EXPECT_EQ(ReadBack(path), "old");
    EXPECT_EQ(NamesIn(deep), std::vector<std::string>{"t.txt"});
}

// What killed saves left: our temporary files an hour old go at the next save in their folder;
// a younger one (a save going on), and every other name, stay.
TEST_F(FileNamesTest, OldTemporaryFilesGoAtTheNextSave) {
    const auto now = fs::file_time_type::clock::now();
    struct Left {
        const char* name;
        std::chrono::minutes age;
        bool stays;
    };
    const std::vector<Left> left{{".orvane-0123456789", std::chrono::minutes(61), false},
                                 {".orvane-abcdefghij", std::chrono::minutes(24 * 60), false},
                                 {".orvane-klmnopqrst", std::chrono::minutes(50), true},
                                 {".orvane-UVWXYZUVWX", std::chrono::minutes(24 * 60), true},
                                 {".orvane-012345678", std::chrono::minutes(24 * 60), true},
                                 {"notes.txt", std::chrono::minutes(24 * 60), true}};
    for (const Left& file : left) {
        Write(file.name, std::string(1000, 'x'));
        fs::last_write_time(folder / file.name, now - file.age);
    }
    fs::create_directory(folder / ".orvane-zzzzzzzzzz");  // a folder of that name is no file of ours
    std::error_code notOnWindows;                         // which gives a folder no time
    fs::last_write_time(folder / ".orvane-zzzzzzzzzz", now - std::chrono::hours(24), notOnWindows);
    ASSERT_FALSE(Save(Bytes(folder / "t.txt"), "saved"));
    std::vector<std::string> expected{".orvane-zzzzzzzzzz", "t.txt"};
    for (const Left& file : left)
        if (file.stays) expected.emplace_back(file.name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(folder), expected);
}

}  // namespace
}  // namespace orvane
