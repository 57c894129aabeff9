#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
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
    EXPECT_EQ(names, (std::set<std::string>{"history", "history.lock"}));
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

}  // namespace
}  // namespace orvane
