// Saving a user's file when the program is ended by a signal in the middle, and over a file of
// another user: real files and real signals, in a child process and a folder of the test's own.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "files/user_file_writer.h"
#include "tests/support/case_name.h"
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

// Root with a home folder that another user may write (sudo -E, a shared home): a link planted
// there is followed only to what its owner owns; root's own links, anywhere. Nothing refused is
// changed or made.
struct PlantedLink {
    const char* name;
    uid_t linkOwner;
    const char* leadsTo;  // in the test's folder, which is root's; "home/..." is the other user's
    bool followed;
};

class PlantedLinkTest : public FileSavingTest, public testing::WithParamInterface<PlantedLink> {};

constexpr uid_t OtherUser = 65534, ThirdUser = 65533;

TEST_P(PlantedLinkTest, IsFollowedOnlyToItsOwnersFiles) {
    if (geteuid() != 0) GTEST_SKIP() << "the test takes the part of two users, which needs root";
    const fs::path home = folder / "home";
    fs::create_directories(home / "sub");
    ASSERT_EQ(chown(home.c_str(), OtherUser, OtherUser), 0);
    ASSERT_EQ(chown((home / "sub").c_str(), OtherUser, OtherUser), 0);
    const struct {
        const char* name;
        uid_t owner;
    } files[] = {{"passwd", 0}, {"third.txt", ThirdUser}, {"home/theirs.txt", OtherUser}};
    for (const auto& file : files) {
        std::ofstream(folder / file.name) << "old";
        ASSERT_EQ(chown((folder / file.name).c_str(), file.owner, file.owner), 0);
    }
    const fs::path link = home / "Orvane.conf";
    fs::create_symlink(folder / GetParam().leadsTo, link);
    ASSERT_EQ(lchown(link.c_str(), GetParam().linkOwner, GetParam().linkOwner), 0);
    const fs::path target = fs::weakly_canonical(folder / GetParam().leadsTo);
    const bool existed = fs::exists(target);

    const std::error_code error = WriteUserFile(link.string(), 3, [](FileOutput& output) { output.Put("new"); });
    if (GetParam().followed) {
        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(Read(fs::relative(target, folder).string()), "new");
    } else {
        EXPECT_EQ(error, std::errc::permission_denied) << error.message();
        if (existed) {
            EXPECT_EQ(Read(fs::relative(target, folder).string()), "old");
        } else {
            EXPECT_FALSE(fs::exists(target)) << "nothing is made where the link leads";
        }
    }
    EXPECT_TRUE(fs::is_symlink(link));
}

INSTANTIATE_TEST_SUITE_P(
    Owners, PlantedLinkTest,
    testing::Values(PlantedLink{"OtherUsersLinkToRootsFile", OtherUser, "passwd", false},
                    PlantedLink{"OtherUsersLinkToAThirdUsersFile", OtherUser, "third.txt", false},
                    PlantedLink{"OtherUsersLinkToTheirOwnFile", OtherUser, "home/theirs.txt", true},
                    PlantedLink{"OtherUsersLinkToNothingInRootsFolder", OtherUser, "new.txt", false},
                    PlantedLink{"OtherUsersLinkToNothingInTheirFolder", OtherUser, "home/sub/new.txt", true},
                    PlantedLink{"OtherUsersLinkThroughAFolderOfTheirs", OtherUser, "home/sub/../../passwd", false},
                    PlantedLink{"RootsOwnLinkToAThirdUsersFile", 0, "third.txt", true}),
    testing_support::CaseName());

// A link to a folder of root's, planted as a folder of the path: judged as any link.
TEST_F(FileSavingTest, APlantedFolderLinkIsJudgedToo) {
    if (geteuid() != 0) GTEST_SKIP() << "the test takes the part of two users, which needs root";
    const fs::path home = folder / "home", secrets = folder / "secrets";
    fs::create_directories(home);
    fs::create_directories(secrets);
    ASSERT_EQ(chown(home.c_str(), OtherUser, OtherUser), 0);
    std::ofstream(secrets / "history") << "old";
    fs::create_symlink(secrets, home / "orvane");
    ASSERT_EQ(lchown((home / "orvane").c_str(), OtherUser, OtherUser), 0);
    EXPECT_EQ(WriteUserFile((home / "orvane" / "history").string(), 3, [](FileOutput& output) { output.Put("new"); }),
              std::errc::permission_denied);
    EXPECT_EQ(Read("secrets/history"), "old");
}

// SIGKILL in the middle of a save leaves its temporary file: the next save in that folder
// removes it once it is an hour old, and leaves another user's.
TEST_F(FileSavingTest, WhatAKilledSaveLeftGoesAtALaterSave) {
    const std::string path = (folder / "t.txt").string();
    const int status = InChild([&] { return SaveInterruptedBy(path, SIGKILL) ? 1 : 0; });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 1u);
    ASSERT_TRUE(IsTemporaryFileName(names[0]));
    const fs::path left = folder / names[0];
    EXPECT_GT(fs::file_size(left), 0u);

    EXPECT_FALSE(WriteUserFile(path, 3, [](FileOutput& output) { output.Put("new"); }));
    EXPECT_TRUE(fs::exists(left)) << "a young one may be a save going on";
    fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::minutes(61));
    const fs::path theirs = folder / ".orvane-0123456789";
    const bool root = geteuid() == 0;
    if (root) {
        std::ofstream(theirs) << "x";
        ASSERT_EQ(chown(theirs.c_str(), OtherUser, OtherUser), 0);
        fs::last_write_time(theirs, fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    EXPECT_FALSE(WriteUserFile(path, 3, [](FileOutput& output) { output.Put("new"); }));
    EXPECT_FALSE(fs::exists(left));
    if (root) {
        EXPECT_TRUE(fs::exists(theirs)) << "another user's file is not ours to remove";
    }
    EXPECT_EQ(Read("t.txt"), "new");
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
