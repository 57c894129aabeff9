// The spool that keeps orvane-cli's transcript for "save" out of memory: every byte comes back
// in order, in a file that leaves no name behind, and in memory where no such file can be made.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "files/spool_file.h"
#include "tests/support/temp_folder.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Points the system's temporary folder at `folder` while it lives.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const fs::path& folder) { Set(folder.string()); }
    ~TemporaryFolderAt() { Set(saved_); }

private:
#ifdef _WIN32
    static constexpr const char* Variable = "TMP";
    static void Set(const std::optional<std::string>& value) {
        _putenv_s(Variable, value ? value->c_str() : "");
    }
#else
    static constexpr const char* Variable = "TMPDIR";
    static void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(Variable, value->c_str(), 1);
        else
            unsetenv(Variable);
    }
#endif
    static std::optional<std::string> Get() {
        const char* value = std::getenv(Variable);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    const std::optional<std::string> saved_ = Get();
};

std::string Kept(SpoolFile& spool) {
    std::string bytes;
    spool.ForEachBlock([&bytes](std::string_view block) { bytes += block; });
    return bytes;
}

// Pieces of every size, some larger than a block, some crossing a block's end.
std::string FillWithPieces(SpoolFile& spool, std::size_t total, unsigned seed) {
    std::mt19937 random(seed);
    std::string all;
    while (all.size() < total) {
        std::string piece(random() % (3 * SpoolFile::BlockBytes / 2), static_cast<char>('a' + random() % 26));
        piece += "\r\n";
        spool.Append(piece);
        all += piece;
    }
    return all;
}

class SpoolFileTest : public testing_support::TempFolderTest {};

// Without a name on POSIX; on Windows the file has one, which the system removes with the file
// when the program lets it go, however the program ends.
TEST_F(SpoolFileTest, KeepsEveryByteInOrderAndLeavesNothing) {
    const TemporaryFolderAt temporary(folder);
    {
        SpoolFile spool;
        const std::string first = FillWithPieces(spool, 1 << 20, 1);
        EXPECT_EQ(spool.size(), first.size());
        EXPECT_EQ(Kept(spool), first);
        const std::string more = FillWithPieces(spool, 300000, 2);  // goes on after a read
        EXPECT_EQ(Kept(spool), first + more);
#ifndef _WIN32
        EXPECT_TRUE(Names().empty()) << "the spool has a name in the temporary folder";
#endif
        spool.Clear();
        EXPECT_EQ(Kept(spool), "");
        const std::string after = FillWithPieces(spool, 200000, 3);
        EXPECT_EQ(Kept(spool), after);
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(SpoolFileTest, WithoutATemporaryFolderKeepsTheBytesInMemory) {
    const TemporaryFolderAt temporary(folder / "missing");
    SpoolFile spool;
    const std::string all = FillWithPieces(spool, 500000, 4);
    EXPECT_EQ(Kept(spool), all);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
}  // namespace orvane
