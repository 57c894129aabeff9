#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace orvane {

// Reads lines from a stream in large chunks. A line feed ends a line; a carriage return right
// before it is dropped too. A last line without a line feed still counts. Bytes pass unchanged.
//
// A line longer than the limit is never stored: its bytes are read and dropped up to its line
// feed, and the reader reports it as too long. A line longer than a much larger limit ends the
// reading, so that input that never has a line feed (a device such as /dev/zero) ends too.
class LineReader {
public:
    static constexpr std::size_t MaxLineBytes = std::size_t{1} << 20;
    static constexpr std::size_t MaxDroppedBytes = std::size_t{1} << 30;

    enum class Result {
        Line,        // a line, in the string given
        TooLong,     // a line longer than the limit, read and dropped up to its line feed
        NoLineFeed,  // a line longer than the larger limit: the rest of the input is given up
        End,         // the end of the input
    };

    explicit LineReader(std::FILE* in, std::size_t maxLineBytes = MaxLineBytes, std::size_t chunkBytes = 1 << 16,
                        std::size_t maxDroppedBytes = MaxDroppedBytes);

    Result Next(std::string& line);
    // Whether Next can return without reading from the stream, and so without waiting for input.
    // Whoever writes answers flushes them when this is false, before asking for the next line.
    bool LineWaiting() const;
    // Gives the bytes read ahead but not returned as lines back to the stream, where it can
    // seek, so that whatever reads the stream next finds them.
    void ReturnUnread();

private:
    bool Refill();
    // Drops the rest of a too long line, of which `seen` bytes are gone already, up to and
    // including its line feed. NoLineFeed when the line passes the larger limit.
    Result DropRestOfLine(std::size_t seen);

    std::FILE* in_;
    std::unique_ptr<char[]> buffer_;
    std::size_t chunkBytes_;
    std::size_t pos_ = 0, end_ = 0;
    std::size_t maxLineBytes_, maxDroppedBytes_;
    bool eof_ = false;
};

}  // namespace orvane
