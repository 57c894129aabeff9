#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/history_file.h"
#include "tests/support/temp_path.h"

namespace orvane {
namespace {

class HistoryFileTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    const std::filesystem::path folder_ = testing_support::UniqueTempPath("orvane-history");
    const HistoryFile file_{folder_ / "history"};
};

TEST_F(HistoryFileTest, KeepsLinesInOrderAndPrivate) {
    EXPECT_TRUE(file_.Load().empty());
    for (const char* line : {"10 km to m", "", "unit \xe9t\xc3\xa9\r", "10 km to m"}) file_.Append(line);
    EXPECT_EQ(file_.Load(), (std::vector<std::string>{"10 km to m", "", "unit \xe9t\xc3\xa9\r", "10 km to m"}));
    struct stat info {};
    ASSERT_EQ(::stat((folder_ / "history").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The history's text as it is read: a cut start, lines over the length limit and the newest
// MaxEntries.
TEST(HistoryEntriesTest, TakesTheNewestWholeLines) {
    using V = std::vector<std::string>;
    EXPECT_EQ(HistoryFile::Entries("", false), V{});
    EXPECT_EQ(HistoryFile::Entries("\n", false), V{""});
    EXPECT_EQ(HistoryFile::Entries("a\n\nb", false), (V{"a", "", "b"}));
    EXPECT_EQ(HistoryFile::Entries("tail of a line\nb\n", true), V{"b"});
    EXPECT_EQ(HistoryFile::Entries("no line feed at all", true), V{});
    EXPECT_EQ(HistoryFile::Entries("a\n" + std::string(HistoryFile::MaxEntryBytes + 1, 'x') + "\nb\n", false),
              (V{"a", "b"}));
    std::string many;
    for (std::size_t i = 0; i < HistoryFile::MaxEntries + 3; ++i) many += std::to_string(i) + "\n";
    const V entries = HistoryFile::Entries(many, false);
    ASSERT_EQ(entries.size(), HistoryFile::MaxEntries);
    EXPECT_EQ(entries.front(), "3");
}

TEST_F(HistoryFileTest, KeepsOnlyTheNewestEntriesAndNoLongLines) {
    for (std::size_t i = 0; i < HistoryFile::MaxEntries + 5; ++i) file_.Append(std::to_string(i));
    file_.Append(std::string(HistoryFile::MaxEntryBytes + 1, 'x'));
    const std::vector<std::string> entries = file_.Load();
    ASSERT_EQ(entries.size(), HistoryFile::MaxEntries);
    EXPECT_EQ(entries.front(), "5");
    EXPECT_EQ(entries.back(), std::to_string(HistoryFile::MaxEntries + 4));
}

// Two copies of orvane-cli typing at once: every line of both is kept, and no temporary file
// is left beside the history.
TEST_F(HistoryFileTest, TwoWritersAtOnceLoseNothing) {
    constexpr int PerWriter = 150;
    std::vector<pid_t> writers;
    for (char who : {'a', 'b'}) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0; i < PerWriter; ++i) file_.Append(who + std::to_string(i));
            ::_exit(0);
        }
        writers.push_back(pid);
    }
    for (pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::vector<std::string> entries = file_.Load();
    EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()).size(), 2u * PerWriter);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"history"}));
}

TEST_F(HistoryFileTest, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    const HistoryFile nowhere(folder_ / "missing-folder" / "history");
    try {
        nowhere.Append("10 km");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("missing-folder"), std::string::npos) << error.what();
    }
}

// Histories that another program left: 20 MB of empty lines, one line of 100 MB. What is read
// of them, and what the file keeps, stays bounded; a line costs one short write.
TEST_F(HistoryFileTest, AHugeHistoryCostsOnlyItsEnd) {
    {
        std::ofstream out(folder_ / "history", std::ios::binary);
        out << std::string(20u << 20, '\n') << "1 m ft\n";
    }
    std::vector<std::string> entries = file_.Load();
    ASSERT_EQ(entries.size(), HistoryFile::MaxEntries);
    EXPECT_EQ(entries.back(), "1 m ft");
    file_.Append("2 m ft");
    EXPECT_LE(std::filesystem::file_size(folder_ / "history"), HistoryFile::MaxFileBytes);
    EXPECT_EQ(file_.Load().back(), "2 m ft");

    {
        std::ofstream out(folder_ / "history", std::ios::binary);
        out << "3 m ft\n" << std::string(100u << 20, 'x') << "\n";
    }
    EXPECT_TRUE(file_.Load().empty()) << "the long line is no entry, and the start is not read";
    file_.Append("4 m ft");
    EXPECT_EQ(file_.Load(), std::vector<std::string>{"4 m ft"});
    EXPECT_LE(std::filesystem::file_size(folder_ / "history"), HistoryFile::MaxFileBytes);
}

// The file is written anew only now and then, and keeps the newest lines when it is.
TEST_F(HistoryFileTest, GrowsByAppendingAndIsWrittenAnewPastItsLimit) {
    const std::string line(100, 'y');
    struct stat first {};
    file_.Append("first");
    ASSERT_EQ(::stat((folder_ / "history").c_str(), &first), 0);
    std::size_t lines = 1;
    while (std::filesystem::file_size(folder_ / "history") + line.size() + 1 <= HistoryFile::MaxFileBytes) {
        file_.Append(line);
        ++lines;
    }
    struct stat grown {};
    ASSERT_EQ(::stat((folder_ / "history").c_str(), &grown), 0);
    EXPECT_EQ(grown.st_ino, first.st_ino) << "lines were added to the same file, " << lines << " of them";
    file_.Append(line);  // past the limit
    file_.Append("last");
    EXPECT_LE(std::filesystem::file_size(folder_ / "history"), HistoryFile::MaxFileBytes / 2 + 5);
    const std::vector<std::string> entries = file_.Load();
    EXPECT_EQ(entries.back(), "last");
    EXPECT_EQ(entries.front(), line) << "the oldest went";
}

// A FIFO (or a link to one), a folder or a dangling link where the history or its lock file
// stand: no wait, an error naming the file where the history itself is no file, and nothing
// changed.
TEST_F(HistoryFileTest, NodesInPlaceOfTheFilesAreRefusedAtOnce) {
    const std::filesystem::path history = folder_ / "history", lock = folder_ / "history.lock";
    ASSERT_EQ(::mkfifo(history.c_str(), 0600), 0);
    alarm(10);  // a test that waits on the FIFO ends here
    EXPECT_THROW(file_.Load(), std::runtime_error);
    try {
        file_.Append("10 km");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(history.string() + ": Not a regular file"), std::string::npos)
            << error.what();
    }
    std::filesystem::remove(history);
    std::filesystem::create_symlink(folder_ / "fifo", history);  // a link to one, the same
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    EXPECT_THROW(file_.Load(), std::runtime_error);
    EXPECT_THROW(file_.Append("10 km"), std::runtime_error);
    std::filesystem::remove(history);
    std::filesystem::remove(folder_ / "fifo");
    for (int kind = 0; kind < 3; ++kind) {
        std::filesystem::remove_all(lock);
        if (kind == 0) {
            ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
        }
        if (kind == 1) std::filesystem::create_directory(lock);
        if (kind == 2) std::filesystem::create_symlink(folder_ / "nowhere", lock);
        file_.Append("line " + std::to_string(kind));  // kept without the lock
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(lock)));
    }
    alarm(0);
    EXPECT_EQ(file_.Load(), (std::vector<std::string>{"line 0", "line 1", "line 2"}));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "nowhere"));
}

// A writable history in a folder that takes no new file (no lock file, no temporary file): the
// line is added in place. Run as a user whom folder permissions stop.
TEST_F(HistoryFileTest, AWritableFileInAReadOnlyFolderIsKept) {
    std::ofstream(folder_ / "history") << "old\n";
    const bool root = ::geteuid() == 0;
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (root &&
            (::chown(folder_.c_str(), 65534, 65534) != 0 || ::chown((folder_ / "history").c_str(), 65534, 65534) != 0 ||
             ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        ::chmod(folder_.c_str(), 0555);
        try {
            file_.Append("new");
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(file_.Load() == std::vector<std::string>{"old", "new"} ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::chmod(folder_.c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: refused, 2: could not become another user, 3: wrong lines";
}

}  // namespace
}  // namespace orvane
