// Saving a user's file when the program is ended by a signal in the middle, and over a file of
// another user: real files and real signals, in a child process and a folder of the test's own.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "files/user_file_writer.h"
#include "tests/support/temp_folder.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

class FileSavingTest : public testing_support::TempFolderTest {
protected:
    // Runs `body` in a child process; its wait status.
    static int InChild(const std::function<int()>& body) {
        pid_t pid = fork();
        if (pid == 0) _exit(body());
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }
};

// Saves `path` with 20 MB, raising `signal` halfway through.
std::error_code SaveInterruptedBy(const std::string& path, int signal) {
    const std::string block(1 << 20, 'x');
    return WriteUserFile(path, 20u * block.size(), [&](FileOutput& output) {
        for (int i = 0; i < 20; ++i) {
            if (i == 10) kill(getpid(), signal);
            output.Put(block);
        }
    });
}

class SaveInterruptedTest : public FileSavingTest, public testing::WithParamInterface<int> {};

TEST_P(SaveInterruptedTest, EndsTheProgramWithoutLeavingTheTemporaryFile) {
    const std::string path = (folder / "t.txt").string();
    std::ofstream(path) << "old";
    const int status = InChild([&] { return SaveInterruptedBy(path, GetParam()) ? 1 : 0; });
    ASSERT_TRUE(WIFSIGNALED(status)) << "the program ends by the signal, as it would have";
    EXPECT_EQ(WTERMSIG(status), GetParam());
    EXPECT_EQ(Names(), std::vector<std::string>{"t.txt"});
    EXPECT_EQ(Read("t.txt"), "old");
}

INSTANTIATE_TEST_SUITE_P(Signals, SaveInterruptedTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& signal) {
                             return std::string(signal.param == SIGTERM  ? "SIGTERM"
                                                : signal.param == SIGINT ? "SIGINT"
                                                                         : "SIGHUP");
                         });

// Under nohup the hang-up signal is ignored: the save goes on, and the signal stays ignored.
TEST_F(FileSavingTest, AnIgnoredSignalStaysIgnored) {
    const std::string path = (folder / "t.txt").string();
    const int status = InChild([&] {
        std::signal(SIGHUP, SIG_IGN);
        if (SaveInterruptedBy(path, SIGHUP)) return 1;
        return std::signal(SIGHUP, SIG_DFL) == SIG_IGN ? 0 : 2;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Read("t.txt").size(), 20u << 20);
}

struct Owner {
    uid_t user;
    gid_t group;
};

Owner OwnerOf(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return {info.st_uid, info.st_gid};
}

// Root saving another user's file: the new file is given the old one's owner and group.
TEST_F(FileSavingTest, ReplacingAnotherUsersFileKeepsItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
    const fs::path file = folder / "theirs.txt";
    std::ofstream(file) << "old";
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(file.c_str(), 0664), 0);
    EXPECT_FALSE(WriteUserFile(file.string(), 3, [](FileOutput& output) { output.Put("new"); }));
    EXPECT_EQ(Read("theirs.txt"), "new");
    EXPECT_EQ(OwnerOf(file).user, 65534u);
    EXPECT_EQ(OwnerOf(file).group, 65534u);
}

// A user who may write another user's group-writable file, but cannot give a file away: the
// file is written in place, so it stays theirs.
TEST_F(FileSavingTest, AGroupWritableFileOfAnotherUserIsWrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "the test takes the part of two users, which needs root";
    const fs::path file = folder / "shared.txt";
    constexpr gid_t SharedGroup = 4242;
    std::ofstream(file) << "old text";
    ASSERT_EQ(chown(file.c_str(), 0, SharedGroup), 0);
    ASSERT_EQ(chmod(file.c_str(), 0664), 0);
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    const int status = InChild([&] {
        const gid_t groups[] = {SharedGroup};
        if (setgroups(1, groups) != 0 || setgid(65534) != 0 || setuid(65534) != 0) return 2;
        return WriteUserFile(file.string(), 3, [](FileOutput& output) { output.Put("new"); }) ? 1 : 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save failed, 2: could not become the other user";
    EXPECT_EQ(Read("shared.txt"), "new");
    EXPECT_EQ(OwnerOf(file).user, 0u);
    EXPECT_EQ(OwnerOf(file).group, SharedGroup);
    EXPECT_EQ(Names(), std::vector<std::string>{"shared.txt"});
}

// What a save killed by SIGKILL leaves is known by its name, and nothing else is taken for it.
TEST(TemporaryFileNameTest, IsKnownByItsFormOnly) {
    EXPECT_TRUE(IsTemporaryFileName(".orvane-0123456789"));
    EXPECT_TRUE(IsTemporaryFileName(".orvane-abcdefghij"));
    for (const char* other : {".orvane-012345678", ".orvane-01234567890", ".orvane-ABCDEFGHIJ", "orvane-0123456789a",
                              ".orvane-staging-abcdef", "Orvane.conf"})
        EXPECT_FALSE(IsTemporaryFileName(other)) << other;
}

}  // namespace
}  // namespace orvane
