#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/transcript_file.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

class TranscriptFileTest : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("orvane-save-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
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

TEST_F(TranscriptFileTest, FailureNamesTheFileAndKeepsTheOldOne) {
    std::string path = (folder / "keep.txt").string();
    WriteTranscriptFile(path, {"old"});
    // Block the file the new text is first written to, whatever rights the test runs with.
    fs::create_directories(fs::path(path + ".orvane-save.tmp") / "x");
    try {
        WriteTranscriptFile(path, {"new"});
        FAIL() << "no error";
    } catch (const SaveError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    EXPECT_EQ(Read(path), "old\r\n");
}

TEST_F(TranscriptFileTest, MissingFolderAndFolderAsTargetAreErrors) {
    EXPECT_THROW(WriteTranscriptFile((folder / "no" / "such.txt").string(), {"x"}), SaveError);
    EXPECT_THROW(WriteTranscriptFile(folder.string(), {"x"}), SaveError);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0) << "no temporary left";
}

}  // namespace
}  // namespace orvane
