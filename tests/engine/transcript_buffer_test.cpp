#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/transcript_buffer.h"

namespace orvane {
namespace {

std::string BytesOf(const TranscriptBuffer& transcript) {
    std::string bytes;
    for (const std::string& block : transcript.blocks()) bytes += block;
    return bytes;
}

class TranscriptBufferTest : public testing::TestWithParam<std::size_t> {};

// At every block size the bytes are the same, each line is found whole by its index, and no
// block holds more than its size unless one line alone needs more.
TEST_P(TranscriptBufferTest, HoldsTheSavedBytesAndEachLineWhole) {
    const std::size_t blockBytes = GetParam();
    TranscriptBuffer transcript(blockBytes);
    const std::vector<std::string> lines{"10.0000 km = 10000.0000 m", "", "abcdefgh", "\xe9\xff"};
    for (const std::string& line : lines) transcript.Append(line);
    EXPECT_EQ(BytesOf(transcript), "10.0000 km = 10000.0000 m\r\n\r\nabcdefgh\r\n\xe9\xff\r\n");
    ASSERT_EQ(transcript.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(transcript.line(i), lines[i]) << "line " << i;
    for (const std::string& block : transcript.blocks())
        EXPECT_TRUE(block.size() <= blockBytes || block.find("\r\n") == block.size() - 2) << block;

    transcript.Clear();
    EXPECT_EQ(BytesOf(transcript), "");
    EXPECT_TRUE(transcript.empty());
    transcript.Append("x");
    EXPECT_EQ(BytesOf(transcript), "x\r\n") << "nothing from before the clear comes back";
    EXPECT_EQ(transcript.line(0), "x");
}

INSTANTIATE_TEST_SUITE_P(BlockSizes, TranscriptBufferTest,
                         testing::Values(1, 2, 5, 16, TranscriptBuffer::DefaultBlockBytes));

// The last result is the latest conversion's line; other lines keep it, a clear forgets it and
// tells indexers that their index is stale.
TEST(TranscriptBufferTest, KeepsTheLastResultUntilCleared) {
    TranscriptBuffer transcript;
    EXPECT_FALSE(transcript.lastResult());
    transcript.AppendResult("1.0000 km = 1000.0000 m");
    transcript.Append("");
    transcript.Append("unit1 [x] is unknown.");
    EXPECT_EQ(transcript.lastResult(), 0u);
    transcript.AppendResult("2.0000 km = 2000.0000 m");
    EXPECT_EQ(transcript.lastResult(), 3u);
    const auto clears = transcript.clears();
    transcript.Clear();
    EXPECT_FALSE(transcript.lastResult());
    EXPECT_EQ(transcript.clears(), clears + 1);
}

}  // namespace
}  // namespace orvane
