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

// Lines cross block boundaries at every block size; the bytes are the same.
TEST_P(TranscriptBufferTest, HoldsTheSavedBytesInFullBlocks) {
    const std::size_t blockBytes = GetParam();
    TranscriptBuffer transcript(blockBytes);
    for (const char* line : {"10.0000 km = 10000.0000 m", "", "abcdefgh", "\xe9\xff"}) transcript.Append(line);
    EXPECT_EQ(BytesOf(transcript), "10.0000 km = 10000.0000 m\r\n\r\nabcdefgh\r\n\xe9\xff\r\n");
    const auto& blocks = transcript.blocks();
    for (std::size_t i = 0; i + 1 < blocks.size(); ++i) EXPECT_EQ(blocks[i].size(), blockBytes) << "block " << i;

    transcript.Clear();
    EXPECT_EQ(BytesOf(transcript), "");
    transcript.Append("x");
    EXPECT_EQ(BytesOf(transcript), "x\r\n") << "nothing from before the clear comes back";
}

INSTANTIATE_TEST_SUITE_P(BlockSizes, TranscriptBufferTest,
                         testing::Values(1, 2, 5, TranscriptBuffer::DefaultBlockBytes));

}  // namespace
}  // namespace orvane
