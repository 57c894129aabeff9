// Reading a file with a size limit, and the lock beside a file: what a hostile file in their
// place does (a huge sparse file, a file of the kernel's that never ends, a FIFO, a folder, a
// link), tried on real files in a folder of the test's own.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/file_error.h"
#include "files/file_lock.h"
#include "files/regular_file_reader.h"
#include "tests/support/temp_folder.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

using FileReadingTest = testing_support::TempFolderTest;

TEST_F(FileReadingTest, AFileUpToTheLimitIsReadAndALargerOneRefused) {
    std::error_code error;
    EXPECT_EQ(ReadRegularFile(Write("ten", "0123456789"), 10, error), "0123456789");
    EXPECT_FALSE(error);
    EXPECT_EQ(ReadRegularFile(Write("eleven", "0123456789a"), 10, error), std::nullopt);
    EXPECT_EQ(error, FileError::TooLarge);
    EXPECT_EQ(error.message(), "The file is larger than Orvane reads");
}

// 100 GB that take no room: refused by their size, before a byte is read or a byte allocated.
TEST_F(FileReadingTest, AHugeSparseFileIsRefusedAtOnce) {
    const std::string path = Write("sparse", "");
    fs::resize_file(path, 100ull << 30);
    const auto start = std::chrono::steady_clock::now();
    std::error_code error;
    EXPECT_EQ(ReadRegularFile(path, 64u << 20, error), std::nullopt);
    EXPECT_EQ(error, FileError::TooLarge);
    bool cut = false;
    EXPECT_EQ(ReadRegularFileEnd(path, 16, cut, error), std::string(16, '\0')) << "its end reads from the end";
    EXPECT_TRUE(cut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// The kernel says this file has no size, and it reads for terabytes.
TEST_F(FileReadingTest, AFileThatTellsNoSizeIsCutOffAtTheLimit) {
    std::error_code error;
    EXPECT_EQ(ReadRegularFile("/proc/self/pagemap", 1u << 20, error), std::nullopt);
    EXPECT_EQ(error, FileError::TooLarge);
}

TEST_F(FileReadingTest, TheEndOfAFileIsItsLastBytes) {
    const std::string path = Write("history", "first\nsecond\nthird\n");
    std::error_code error;
    bool cut = true;
    EXPECT_EQ(ReadRegularFileEnd(path, 100, cut, error), "first\nsecond\nthird\n");
    EXPECT_FALSE(cut);
    EXPECT_EQ(ReadRegularFileEnd(path, 8, cut, error), "d\nthird\n");
    EXPECT_TRUE(cut);
    mkfifo((folder / "fifo").c_str(), 0600);
    EXPECT_EQ(ReadRegularFileEnd((folder / "fifo").string(), 8, cut, error), std::nullopt);
    EXPECT_EQ(error, FileError::NotRegularFile);
}

class FileLockTest : public FileReadingTest {};

TEST_F(FileLockTest, IsExclusiveAndLeavesNoFileBehind) {
    const std::string path = (folder / "settings.lock").string();
    FileLock first, second;
    ASSERT_FALSE(first.Acquire(path));
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(second.Acquire(path, 100), std::errc::timed_out) << "another holder waits, but not for ever";
    first.Release();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(second.Acquire(path, 100)) << "free again once released";
    second.Release();
    EXPECT_TRUE(fs::is_empty(folder));
}

// What another program (or another user, in a shared folder) may put in the lock file's place:
// nothing of it is opened, waited on or changed.
TEST_F(FileLockTest, ANodeInPlaceOfTheLockFileIsRefusedAtOnce) {
    const fs::path lock = folder / "h.lock";
    for (int kind = 0; kind < 4; ++kind) {
        fs::remove_all(lock);
        if (kind == 0) {
            ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
        }
        if (kind == 1) fs::create_directory(lock);
        if (kind == 2) fs::create_symlink(folder / "nowhere", lock);
        if (kind == 3) fs::create_symlink(Write("target", "x"), lock);
        const auto start = std::chrono::steady_clock::now();
        FileLock held;
        EXPECT_EQ(held.Acquire(lock.string()), FileError::NotRegularFile) << "kind " << kind;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "kind " << kind;
        EXPECT_TRUE(fs::exists(fs::symlink_status(lock))) << "kind " << kind << " is left as it was";
        EXPECT_FALSE(fs::exists(folder / "nowhere")) << "a dangling link makes no file";
    }
}

}  // namespace
}  // namespace orvane
