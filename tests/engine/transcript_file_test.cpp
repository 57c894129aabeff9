#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/transcript_file.h"
#include "tests/engine/temp_path.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace orvane {
namespace {

namespace fs = std::filesystem;

class TranscriptFileTest : public testing::Test {
protected:
    fs::path folder = testing_support::UniqueTempPath("orvane-save");
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(TranscriptFileTest, WritesEveryLineWithCrLf) {
    std::string path = (folder / "t.txt").string();
    WriteTranscriptFile(path, {"10.0000 km = 10000.0000 m", "", " ", "\xe9\xff"});
    EXPECT_EQ(Read(path), "10.0000 km = 10000.0000 m\r\n\r\n \r\n\xe9\xff\r\n");
    WriteTranscriptFile(path, {});
    EXPECT_EQ(Read(path), "") << "an empty transcript replaces the file with an empty one";
}

#ifndef _WIN32
// A full disk, made with a file-size limit so that it works whatever rights the test has.
TEST_F(TranscriptFileTest, FailureNamesTheFileAndKeepsTheOldOne) {
    std::string path = (folder / "keep.txt").string();
    WriteTranscriptFile(path, {"old"});
    std::vector<std::string> lines(1000, std::string(100, 'x'));

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    try {
        WriteTranscriptFile(path, lines);
    } catch (const SaveError& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(message.find(path), std::string::npos) << "the error names the file: " << message;
    EXPECT_EQ(Read(path), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(TranscriptFileTest, SavingThroughASymbolicLinkKeepsTheLink) {
    fs::path target = folder / "target.txt";
    fs::path link = folder / "link.txt";
    WriteTranscriptFile(target.string(), {"old"});
    fs::create_symlink(target, link);
    WriteTranscriptFile(link.string(), {"new"});
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(target), "new\r\n");
}
#endif

TEST_F(TranscriptFileTest, ExistingTemporaryNamesAreLeftAlone) {
    std::string path = (folder / "t.txt").string();
    std::ofstream(path + ".orvane-save-0.tmp") << "someone else's";
    WriteTranscriptFile(path, {"line"});
    EXPECT_EQ(Read(path), "line\r\n");
    EXPECT_EQ(Read(path + ".orvane-save-0.tmp"), "someone else's");
}

TEST_F(TranscriptFileTest, NameWithANulByteIsAnError) {
    std::string path = (folder / "a").string() + std::string(1, '\0') + "b.txt";
    EXPECT_THROW(WriteTranscriptFile(path, {"x"}), SaveError);
    EXPECT_THROW(WriteTranscriptFile("", {"x"}), SaveError);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0);
}

TEST_F(TranscriptFileTest, MissingFolderAndFolderAsTargetAreErrors) {
    EXPECT_THROW(WriteTranscriptFile((folder / "no" / "such.txt").string(), {"x"}), SaveError);
    EXPECT_THROW(WriteTranscriptFile(folder.string(), {"x"}), SaveError);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0) << "no temporary left";
}

}  // namespace
}  // namespace orvane
