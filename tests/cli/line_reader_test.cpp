/*
 * Runs a LineReader over real C streams and compares what its calls return with results written
 * out by hand. The parameterized test puts an input in a temporary file, calls Next until the end
 * and turns each result into a string, so one vector comparison checks the whole run, once for
 * every chunk size. The other test reads from a pipe that it feeds step by step, because
 * LineWaiting depends on which bytes have arrived so far. The ORVANE macros let that test run on
 * Windows and on POSIX systems.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "cli/line_reader.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
// _O_BINARY stops the C runtime from translating line ends, so the bytes sent are the bytes read.
#define ORVANE_PIPE(fds) _pipe(fds, 4096, _O_BINARY)
#define ORVANE_WRITE _write
#define ORVANE_CLOSE _close
#define ORVANE_FDOPEN _fdopen
#else
#include <unistd.h>
#define ORVANE_PIPE(fds) pipe(fds)
#define ORVANE_WRITE write
#define ORVANE_CLOSE close
#define ORVANE_FDOPEN fdopen
#endif

namespace orvane {
namespace {

using Result = LineReader::Result;

// What the reader returned, one entry per call: the line, or the name of another result.
std::string Describe(Result result, const std::string& line) {
    // The text counts only for Result::Line; whatever Next leaves in `line` with the other results
    // is not checked.
    switch (result) {
        case Result::Line:
            return "[" + line + "]";
        case Result::TooLong:
            return "too long";
        case Result::NoLineFeed:
            return "no line feed";
        case Result::End:
            return "end";
    }
    return "?";
}

// A stream that holds `bytes` and then ends.
std::FILE* StreamOf(const std::string& bytes) {
    // tmpfile opens in binary mode and the file goes away when it is closed, so the caller's
    // fclose is the whole cleanup.
    std::FILE* file = std::tmpfile();
    if (!file) return nullptr;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
    // Going back to the start is needed between writing and reading, or the reader would begin at
    // the end of the file.
    std::rewind(file);
    return file;
}

struct ReadCase {
    const char* name;
    std::string input;
    std::vector<std::string> calls;  // what each call of Next gives, up to the end
};

void PrintTo(const ReadCase& row, std::ostream* os) {
    *os << row.name;
}

// Limits small enough to write out: lines of up to 4 bytes, lines without a line feed given
// up past 16 bytes.
constexpr std::size_t MaxLine = 4, MaxDropped = 16;

class LineReaderTest : public testing::TestWithParam<std::tuple<ReadCase, std::size_t>> {};

TEST_P(LineReaderTest, ReadsEveryChunkSizeAlike) {
    const auto& [row, chunk] = GetParam();
    std::FILE* stream = StreamOf(row.input);
    ASSERT_NE(stream, nullptr);
    LineReader reader(stream, MaxLine, chunk, MaxDropped);
    std::vector<std::string> calls;
    std::string line;
    Result result;
    // The bound allows one call more than the row lists. With three entries expected, a reader
    // that never gives End stops after four calls and fails the comparison instead of looping
    // forever.
    do {
        result = reader.Next(line);
        calls.push_back(Describe(result, line));
    } while (result != Result::End && calls.size() <= row.calls.size());
    EXPECT_EQ(calls, row.calls);
    std::fclose(stream);
}

// With the limit of 4, "abcd\r\n" still fits because a carriage return before the feed is not
// counted, while in "abcd\r" it is the fifth byte. After "no line feed" the next call gives the
// end, even though "ab" follows. Strings with a zero byte carry an explicit length, as a plain
// literal would stop there.
const ReadCase ReadCases[] = {
    {"Lines", "ab\ncd\n", {"[ab]", "[cd]", "end"}},
    {"EmptyLines", "\n\n", {"[]", "[]", "end"}},
    {"LastLineWithoutFeed", "ab\ncd", {"[ab]", "[cd]", "end"}},
    {"CarriageReturnOnlyBeforeFeed", "a\r\nb\rc\r", {"[a]", "[b\rc\r]", "end"}},
    {"BytesUnchanged", std::string("a\0\xff\n", 4), {std::string("[a\0\xff]", 5), "end"}},
    {"AtTheLimit", "abcd\nef\n", {"[abcd]", "[ef]", "end"}},
    {"AtTheLimitWithCarriageReturn", "abcd\r\nef\n", {"[abcd]", "[ef]", "end"}},
    {"OneByteOver", "abcde\nef\n", {"too long", "[ef]", "end"}},
    {"OverByACarriageReturnNotBeforeAFeed", "abcd\r", {"too long", "end"}},
    {"RestDroppedUpToTheFeed", "abcdefghijklmno\nef\n", {"too long", "[ef]", "end"}},
    {"TooLongLastLine", "ab\nabcdefghij", {"[ab]", "too long", "end"}},
    {"TooLongThenTooLong", "abcdefg\nhijklmn\n", {"too long", "too long", "end"}},
    {"EndlessLineGivenUp", std::string(40, 'x') + "\nab\n", {"no line feed", "end"}},
};

// The 13 rows run with 3 chunk sizes, 39 tests in all. The longest input has 44 bytes, so 64
// exceeds every one of them, while 1 and 3 are smaller than most.
INSTANTIATE_TEST_SUITE_P(Cases, LineReaderTest,
                         testing::Combine(testing::ValuesIn(ReadCases), testing::Values(1, 3, 64)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_Chunk" +
                                    std::to_string(std::get<1>(row.param));
                         });

// The reader tells when the next line would need a read, and so a wait: the moment to flush.
TEST(LineReaderWaitTest, LineWaitingOnlyWhileAWholeLineIsRead) {
    int fds[2];
    ASSERT_EQ(ORVANE_PIPE(fds), 0);
    std::FILE* in = ORVANE_FDOPEN(fds[0], "rb");
    ASSERT_NE(in, nullptr);
    auto send = [&](const std::string& bytes) {
        // A failed ASSERT in here leaves only the lambda; the test itself goes on.
        ASSERT_EQ(ORVANE_WRITE(fds[1], bytes.data(), static_cast<unsigned>(bytes.size())),
                  static_cast<int>(bytes.size()));
    };
    LineReader reader(in);
    std::string line;

    // Nothing has been sent yet and this same thread does the sending, so a LineWaiting that did a
    // blocking read would hang here.
    EXPECT_FALSE(reader.LineWaiting());
    send("a\n");
    ASSERT_EQ(reader.Next(line), Result::Line);
    EXPECT_FALSE(reader.LineWaiting()) << "nothing more is at hand";

    send("b\nc");
    ASSERT_EQ(reader.Next(line), Result::Line);
    EXPECT_EQ(line, "b");
    EXPECT_FALSE(reader.LineWaiting()) << "only part of a line is at hand";

    send("\nd\n");
    ASSERT_EQ(reader.Next(line), Result::Line);
    EXPECT_EQ(line, "c");
    EXPECT_TRUE(reader.LineWaiting()) << "line d is read in already";

    // Closing the write end gives the pipe its end; without it the second Next below would wait
    // forever. Line d is still delivered first.
    ORVANE_CLOSE(fds[1]);
    ASSERT_EQ(reader.Next(line), Result::Line);
    EXPECT_EQ(reader.Next(line), Result::End);
    EXPECT_TRUE(reader.LineWaiting()) << "at the end nothing is waited for";
    // This also closes fds[0], which the stream took over.
    std::fclose(in);
}

}  // namespace
}  // namespace orvane
